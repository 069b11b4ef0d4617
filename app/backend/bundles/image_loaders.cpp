/*
 * Reads pictures from the cloud storage one after another, makes sprites of the bytes and keeps
 * them by their names in the list. `loadItem` asks for the file, and a picture that arrived or is
 * absent ends in `itemDone`, which starts the next. The two subclasses differ just in the path
 * they build.
 */
#include "app/backend/bundles/image_loaders.h"

#include "app/backend/api/api_connect_manager.h"
#include "app/backend/cloud/fire_base_manager.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/scene/way_out.h"

namespace app {

void StorageImageLoader::Loads(std::vector<std::string> loaderList, EventCallback eventCallback, bool) {
    begin(std::move(loaderList), std::move(eventCallback));
}

void StorageImageLoader::loadItem(const std::string& name, Trackable& run) {
    const std::string path = storagePath(name);
    logs::debug("{}", path);
    // Both callbacks belong to `run`, so a read that outlives its list is dropped and cannot count
    // towards the next one.
    FireBaseManager::Instance().StorageRead(
        path, {&run, [this, name](const std::string& bytes) { FireBaseReadFile(name, bytes); }},
        {&run, [this](CloudFailure failure) { FireBaseReadFileFaile(failure == CloudFailure::Absent); }});
}

void StorageImageLoader::FireBaseReadFile(const std::string& name, const std::string& bytes) {
    const Sprite sprite = Texture::fromFile(bytes, name);
    sprite ? logs::debug("spriteName = {}", name) : logs::warn("The picture {} is damaged", name);
    // Stored before `itemDone`, because the progress callback may ask for it right away.
    spriteDic[name] = sprite.withPivot({0, 0});
    itemDone();
}

void StorageImageLoader::FireBaseReadFileFaile(bool absent) {
    // Nothing is stored for an absent picture, so `GetSprite` gives an empty sprite for it.
    if (absent) return itemDone();
    // From here on `itemDone` is not called, so the count stays below the total and no further
    // item is started.
    APIConnectManager::Instance().GuardOff();
    PopUpManager::Instance().PopUpAlert("ファイルの読み込みに失敗しました", "");
    recoverAfterDialog();
}

Sprite StorageImageLoader::GetSprite(std::string_view spriteName) const {
    logs::debug("spriteName = {}", spriteName);
    const auto found = spriteDic.find(spriteName);
    return found != spriteDic.end() ? found->second : Sprite{};
}

void StorageImageLoader::Destroy() {
    stop();
    spriteDic.clear();
}

std::string FireBaseImageLoader::storagePath(const std::string& name) const { return "ssimage/" + name + ".png"; }

// The list's name plays no part in the path, so each item reads the same file and stores it under
// its own name.
std::string ImageLoder::storagePath(const std::string&) const {
    logs::debug("StatusKeeper.UserID ={}", StatusKeeper::UserID);
    return "thumbnail//thum" + StatusKeeper::UserID + ".png";
}

}  // namespace app
