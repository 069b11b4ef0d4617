/*
 * Keeps the chosen story's name across scenes and reads that story's script from the storage.
 */
#include "app/story/chosen_story.h"

#include "app/backend/cloud/fire_base_manager.h"
#include "platform/text.h"

namespace app {

BaseList_LoadDataName& BaseList_LoadDataName::Instance() {
    static Ref<BaseList_LoadDataName> instance;
    return persistentInstance(instance, "EventManager");
}

void readChosenScript(std::string_view folder, Callback<const std::string&> done, Callback<> failed) {
    auto& cloud = FireBaseManager::Instance();
    // Folder "a" and name "b" give "a/b.csv". The name is taken now, so it must be set before this
    // call.
    const std::string path = fmt::format("{}/{}.csv", folder, BaseList_LoadDataName::Instance().getString());
    cloud.StorageRead(path, std::move(done), {&cloud, [failed] { failed(); }});
}

std::string withLineBreaks(std::string_view written) { return text::replaceAll(written, "<br>", "\n"); }

}  // namespace app
