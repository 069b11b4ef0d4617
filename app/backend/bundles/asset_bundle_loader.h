#pragma once

#include <map>

#include "app/backend/bundles/list_loader.h"
#include "engine/assets/bundle.h"

namespace app {

/// Loads a list of cached bundles into a table. A missing one is logged and counts as done.
class AssetBundleLoader : public ListLoader {
public:
    /// With `kind` "adv", an item that begins with "st" is a character's picture, and its first six characters name
    /// its bundle. `parallel` has no effect.
    void Loads(std::vector<std::string> loaderList, EventCallback eventCallback, bool parallel = false,
               std::string_view kind = "adv");

    /// By the list's item; null when that bundle is missing.
    std::shared_ptr<Bundle> GetAssetBundle(std::string_view assetBundleName) const;

    /// An asset of an item's bundle; empty when either is missing.
    template <class T>
    T asset(std::string_view assetBundleName, std::string_view assetName) const {
        const auto bundle = GetAssetBundle(assetBundleName);
        return bundle ? bundle->load<T>(assetName) : T{};
    }

    /// Lets go of the bundles ahead of the loader's own end.
    void Destroy();

private:
    void loadItem(const std::string& item, Trackable& run) override;

    std::map<std::string, std::shared_ptr<Bundle>, std::less<>> localAssetBundleDic;
    std::string kind = "adv";
};

}  // namespace app
