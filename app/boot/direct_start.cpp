/*
 * Signs in, registers a profile where needed and downloads bundles, as a chain of callbacks on one
 * component. A failed profile post or list read moves on to the next step just as a success does.
 * `queue_`, `next_` and `failed_` carry the progress from one callback to the next.
 */
#include "app/boot/direct_start.h"

#include "app/backend/api/api.h"
#include "app/backend/api/api_connect_manager.h"
#include "app/backend/bundles/asset_bundle_load_manager.h"
#include "app/backend/cloud/fire_base_manager.h"

namespace app {

void DirectStart::start() {
    APIConnectManager::connectiong = true;
    APIConnectManager::Instance().Login({this, &DirectStart::onSignedIn});
}

void DirectStart::onSignedIn() {
    if (StatusKeeper::UserName != StatusKeeper::kUnknownName) return fetchList();
    StatusKeeper::UserName = "ゲスト";
    StatusKeeper::CharaId = "0101";
    StatusKeeper::MascotId = "2";
    api::post("profileset", ProfileSetJson{}, {this, &DirectStart::fetchList}, {this, &DirectStart::fetchList});
}

void DirectStart::fetchList() {
    StatusKeeper::FirstUser = false;
    FireBaseManager::Instance().StorageRead(bundleCache::kRemoteList, {this, &DirectStart::onList},
                                            {this, &DirectStart::fetchNext});
}

void DirectStart::onList(const std::string& text) {
    list_ = text;
    queue_ = bundleCache::outdated(bundleCache::parseRemoteList(text));
    fetchNext();
}

void DirectStart::fetchNext() {
    if (next_ < queue_.size()) {
        // `next_` moves on before the request, so a bundle that fails is noted in `failed_` and
        // not tried again.
        const std::string& name = queue_[next_++].name;
        const auto skip = [this, name] {
            failed_.insert(name);
            fetchNext();
        };
        return FireBaseManager::Instance().StorageBinaryLoad(name, true, {this, &DirectStart::fetchNext}, {this, skip});
    }
    // The queue is empty when the list could not be read or nothing was outdated; the cached list
    // then stays as it is.
    if (!queue_.empty()) bundleCache::writeCachedList(list_, failed_);
    if (bundleCache::has(bundleCache::kInterfaceBundle)) return finish();
    AssetBundleLoadManager::Instance().FirebaseLoadingUiColor({this, &DirectStart::finish});
}

void DirectStart::finish() {
    destroy();
    done();
}

}  // namespace app
