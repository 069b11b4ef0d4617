/*
 * Fills a table of bundles from a list, with the base class setting the pace: it calls `loadItem`,
 * whose callback stores the bundle and calls `itemDone` to move on. A new list adds to the table,
 * and `Destroy` empties it.
 */
#include "app/backend/bundles/asset_bundle_loader.h"

#include "app/backend/bundles/asset_bundle_load_manager.h"

namespace app {

void AssetBundleLoader::Loads(std::vector<std::string> loaderList, EventCallback eventCallback, bool,
                              std::string_view kind) {
    // Must be set before `begin`, which calls `loadItem` at once.
    this->kind = kind;
    begin(std::move(loaderList), std::move(eventCallback));
}

void AssetBundleLoader::loadItem(const std::string& item, Trackable& run) {
    constexpr size_t kCharacterBundleLength = 6;
    const bool character = kind == "adv" && item.starts_with("st");
    if (kind == "adv" && !character) logs::debug("キャラクターデータではないものをロード {}", item);

    const auto LoadComp = [this, item](const std::shared_ptr<Bundle>& bundle) {
        logs::debug("LoadComp");
        // Stored under the whole item even when its bundle has the shorter name: "st0101_02" loads
        // "st0101" but is looked up as "st0101_02". A missing bundle is stored as null.
        localAssetBundleDic[item] = bundle;
        itemDone();
    };
    AssetBundleLoadManager::Instance().Loading(character ? item.substr(0, kCharacterBundleLength) : item,
                                               {&run, LoadComp});
}

std::shared_ptr<Bundle> AssetBundleLoader::GetAssetBundle(std::string_view assetBundleName) const {
    const auto found = localAssetBundleDic.find(assetBundleName);
    return found != localAssetBundleDic.end() ? found->second : nullptr;
}

void AssetBundleLoader::Destroy() {
    // Stopping first keeps a load under way from filling the table again.
    stop();
    localAssetBundleDic.clear();
}

}  // namespace app
