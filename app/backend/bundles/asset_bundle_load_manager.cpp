/*
 * Opens bundle files on a job lane and hands the result to a callback, looking in the cache folder
 * first and in the built-in content second. Both loaders go through one helper, which tells a file
 * that could not be read from one that was read but would not open, since the first case alone
 * sends the search on. The rest fetches the interface bundle from the cloud into the cache, in a
 * loop of two methods that call each other through an alert until the fetch ends or the attempts
 * run out.
 */
#include "app/backend/bundles/asset_bundle_load_manager.h"

#include "app/backend/api/api_connect_manager.h"
#include "app/backend/bundles/bundle_cache.h"
#include "app/backend/cloud/fire_base_manager.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "engine/core/jobs.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace app {
namespace {

constexpr std::string_view kLane = "bundles";
constexpr const char* kBuiltInFolder = "Ios";
constexpr int kDownloadAttempts = 3;

// `found` means that the bytes were read. With `found` true and `bundle` null the file exists but
// is damaged.
struct Opened {
    bool found = false;
    std::shared_ptr<Bundle> bundle;
};

void openInFolder(const files::Path& folder, std::string name, Callback<Opened> done) {
    const auto read = [folder, name, fileName = bundleCache::fileName(name)]() -> Opened {
        // A name that `fileName` rejects counts as not found, and the disk is not touched for it.
        if (!fileName) return {};
        const files::Path file = folder / *fileName;
        logs::debug("{}のダウンロードを試みます", file.string());
        auto bytes = files::read(file);
        if (!bytes) {
            logs::debug("{}{}", file.string(), files::exists(file) ? "のダウンロードに失敗しました" : "が存在しません");
            return {};
        }
        auto bundle = Bundle::open(std::move(*bytes), name);
        if (!bundle) logs::warn("The bundle {} is damaged", name);
        // A damaged file still counts as found, so a damaged cached bundle reaches the caller as
        // null and the built-in copy is not tried.
        return {true, std::move(bundle)};
    };
    jobs::run(read, std::move(done), kLane);
}

}  // namespace

AssetBundleLoadManager& AssetBundleLoadManager::Instance() {
    static Ref<AssetBundleLoadManager> instance;
    return persistentInstance(instance, "AssetBundleLoadManager");
}

void AssetBundleLoadManager::Loading(std::string_view path, BundleCallback eventCallback) {
    // The name is copied, because the caller's view may be gone when the job reports back.
    const auto onOpened = [name = std::string(path), eventCallback](const Opened& opened) {
        if (opened.found) return eventCallback(opened.bundle);
        StreamingAssetLoader::Instance().Loading(name, eventCallback);
    };
    openInFolder(folders::cache(), std::string(path), {this, onOpened});
}

void AssetBundleLoadManager::FirebaseLoadingUiColor(Callback<> eventCallback2, Callback<> failed) {
    // With `failed` there is one attempt, so the first failure already ends there. Without it
    // there are three, and `eventCallback2` also serves as the way to give up.
    downloadInterfaceBundle(eventCallback2, failed ? failed : eventCallback2, failed ? 1 : kDownloadAttempts);
}

void AssetBundleLoadManager::downloadInterfaceBundle(Callback<> done, Callback<> giveUp, int attemptsLeft) {
    APIConnectManager::Instance().LoadingAnimeStart();
    // Ends the animation before handing over. `LoadingFailed` does the same on its path, so each
    // start has one end.
    const auto goOn = [done] {
        APIConnectManager::Instance().LoadingAnimeEnd();
        done();
    };
    const auto onFailure = [=, this](CloudFailure failure) {
        // The count goes down with each failure: 3 becomes 2, then 1, and the third failure passes
        // 0, which makes `LoadingFailed` give up.
        failure == CloudFailure::Absent ? goOn() : LoadingFailed(done, giveUp, attemptsLeft - 1);
    };
    FireBaseManager::Instance().cacheBundleAs("uitalent_" + StatusKeeper::CharaId, bundleCache::kInterfaceBundle,
                                              {this, goOn}, {this, onFailure});
}

void AssetBundleLoadManager::LoadingFailed(Callback<> done, Callback<> giveUp, int attemptsLeft) {
    logs::warn("FireBaseのAssetBundleのローディングに失敗しました");
    APIConnectManager::Instance().LoadingAnimeEnd();
    // Runs when the alert is dismissed, so a new attempt does not start behind it.
    const auto next = [=, this] {
        attemptsLeft > 0 && done ? downloadInterfaceBundle(done, giveUp, attemptsLeft) : giveUp();
    };
    auto& dialogs = PopUpManager::Instance();
    dialogs.PopUpAlert(kCommunicationText, kCommunicationTitle);
    dialogs.whenDismissed({this, next});
}

StreamingAssetLoader& StreamingAssetLoader::Instance() {
    static Ref<StreamingAssetLoader> instance;
    return persistentInstance(instance, "StreamingAssetLoader");
}

void StreamingAssetLoader::Loading(std::string_view path, BundleCallback eventCallback) {
    // There is nowhere further to look, so a missing bundle goes to the caller as null.
    const auto onOpened = [name = std::string(path), eventCallback](const Opened& opened) {
        opened.found ? logs::debug("{}のダウンロードしました", name) : logs::warn("There is no bundle {}", name);
        eventCallback(opened.bundle);
    };
    openInFolder(folders::content() / kBuiltInFolder, std::string(path), {this, onOpened});
}

}  // namespace app
