#pragma once

#include "app/prelude.h"
#include "engine/assets/bundle.h"

namespace app {

/// Receives a bundle, or null when it is missing or damaged. The bundle is freed with its last pointer, and what was
/// loaded from it lives on.
using BundleCallback = Callback<const std::shared_ptr<Bundle>&>;

/// Loads bundles from the cache. Loads that overlap wait their turn, and each reports to its own caller, always later
/// and never inside the call. For pictures, `loadPicture` and `loadPictures` are shorter.
class AssetBundleLoadManager : public Component {
public:
    static AssetBundleLoadManager& Instance();

    /// A bundle that is not in the cache is looked for in the built-in content.
    void Loading(std::string_view path, BundleCallback eventCallback);

    /// Downloads the favourite talent's interface bundle into the cache as "uitalent", behind the loading guard.
    ///
    /// A failure shows an alert, whose OK tries again. `eventCallback2` is called in the end whatever happens: also
    /// when the storage has no such bundle and after the third failure, so that the screen goes on with what there is.
    void FirebaseLoadingUiColor(Callback<> eventCallback2);

private:
    void downloadInterfaceBundle(Callback<> done, int attemptsLeft);
    void LoadingFailed(Callback<> done, int attemptsLeft);
};

/// Loads the bundles that ship with the app.
class StreamingAssetLoader : public Component {
public:
    static StreamingAssetLoader& Instance();

    void Loading(std::string_view path, BundleCallback eventCallback);
};

}  // namespace app
