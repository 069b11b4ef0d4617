/*
 * Gathers pictures from several bundles into one answer. `loadPictures` asks for each distinct
 * bundle once, and a shared `Batch` fills in the sprites as bundles arrive and calls back after
 * the last. `loadPicture` is the same with a list of one.
 */
#include "app/backend/bundles/pictures.h"

#include <set>

#include "app/backend/bundles/asset_bundle_load_manager.h"

namespace app {
namespace {

struct Batch {
    void take(const std::string& bundleName, Bundle* bundle) {
        // A null bundle leaves its sprites empty but is still counted below, since otherwise
        // `done` would not be reached.
        for (size_t i = 0; bundle && done && i < names.size(); ++i) {
            if (names[i].bundle == bundleName) sprites[i] = bundle->load<Sprite>(names[i].name).withPivot({0, 0});
        }
        if (--bundlesLeft == 0) done(sprites);
    }

    std::vector<PictureName> names;
    std::vector<Sprite> sprites;
    size_t bundlesLeft = 0;
    Callback<const std::vector<Sprite>&> done;
};

}  // namespace

void loadPicture(PictureName picture, Callback<const Sprite&> done) {
    const auto handOver = [done](const std::vector<Sprite>& sprites) { done(sprites.front()); };
    loadPictures({std::move(picture)}, {&AssetBundleLoadManager::Instance(), handOver});
}

void loadPictures(std::vector<PictureName> pictures, Callback<const std::vector<Sprite>&> done) {
    auto& manager = AssetBundleLoadManager::Instance();
    // With no bundle to wait for, the count would never come down to zero, so the empty answer is
    // scheduled directly.
    if (pictures.empty()) return manager.after(0, {&manager, [done] { done({}); }});

    std::set<std::string> bundles;
    for (const PictureName& picture : pictures) bundles.insert(picture.bundle);
    // For a/1, b/2 and a/3 the count starts at 2: bundle a fills places 0 and 2, b fills place 1.
    // The batch lives as long as a callback holds it.
    const auto batch =
        std::make_shared<Batch>(Batch{pictures, std::vector<Sprite>(pictures.size()), bundles.size(), done});
    for (const std::string& name : bundles) {
        manager.Loading(name,
                        {&manager, [=](const std::shared_ptr<Bundle>& bundle) { batch->take(name, bundle.get()); }});
    }
}

}  // namespace app
