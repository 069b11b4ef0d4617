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
    /// A failure shows an alert, after which `failed` is called. Without `failed` the alert's OK tries again, and after
    /// the third failure `eventCallback2` is called all the same, so that the screen goes on with its default pictures.
    /// A bundle that the storage does not have is no failure.
    void FirebaseLoadingUiColor(Callback<> eventCallback2, Callback<> failed = {});

private:
    void downloadInterfaceBundle(Callback<> done, Callback<> giveUp, int attemptsLeft);
    void LoadingFailed(Callback<> done, Callback<> giveUp, int attemptsLeft);
};

/// Loads the bundles that ship with the app.
class StreamingAssetLoader : public Component {
public:
    static StreamingAssetLoader& Instance();

    void Loading(std::string_view path, BundleCallback eventCallback);
};

}  // namespace app
