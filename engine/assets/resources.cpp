/*
 * Gives the program one store over the `resources` folder of its content, and one call that
 * releases unused assets both there and in the open bundles.
 */
#include "engine/assets/resources.h"

#include "engine/assets/bundle.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace engine {
namespace {

class ResourceFolder : public AssetStore {
    std::string describe() const override { return "the resources"; }

    bool hasFile(const std::string& fileName) const override {
        // A name that `inside` gives no path for counts as a missing file.
        const auto path = platform::files::inside(folder_, fileName);
        return path && platform::files::exists(*path);
    }

    std::optional<std::string> readFile(const std::string& fileName) const override {
        const auto path = platform::files::inside(folder_, fileName);
        return path ? platform::files::read(*path) : std::nullopt;
    }

    std::filesystem::path folder_ = platform::folders::content() / "resources";
};

}  // namespace

AssetStore& resources() {
    // Built on the first call, which is when the folder's path is worked out.
    static ResourceFolder folder;
    return folder;
}

void releaseUnusedAssets() {
    resources().releaseUnused();
    Bundle::releaseUnusedInAll();
}

}  // namespace engine
