/*
 * Signs in to the cloud, then fetches the ID token, then the key, and at last decides whether the
 * app may go on. Each step starts the next from its success callback, and a failure at any of them
 * leads to `FireBaseLoginFailed`, so `done_` hears a single outcome.
 */
#include "app/backend/api/sign_in_chain.h"

#include <utility>

#include "app/backend/cloud/fire_base_manager.h"
#include "app/frame/state/save_load_manager.h"
#include "platform/text.h"

namespace app {

void SignInChain::loginSend(Callback<Outcome> done) {
    logs::debug("Signing in to the cloud");
    done_ = std::move(done);
    FireBaseManager::Instance().Login({this, &SignInChain::FireBaseLogin}, {this, &SignInChain::FireBaseLoginFailed});
}

void SignInChain::FireBaseLogin() {
    logs::debug("Signed in to the cloud");
    FireBaseManager::Instance().GetToken({this, &SignInChain::FireBaseGetToken},
                                         {this, &SignInChain::FireBaseLoginFailed});
}

void SignInChain::FireBaseGetToken() {
    logs::debug("The ID token has arrived");
    FireBaseManager::Instance().GetKey({this, &SignInChain::FireBaseGetKey}, {this, &SignInChain::FireBaseLoginFailed});
}

void SignInChain::FireBaseGetKey() {
    logs::debug("RealTimeDBからキーを取得しました。");
    auto& saved = SaveLoadManager::Instance();
    if (!saved.GetUserId()) saved.SaveUserId(json::write(LoginInfo{}));
    // Maintenance is looked at first, so the version check and its possible mode change are
    // skipped then.
    done_(FireBaseManager::Instance().mmaintenance == 1 ? Outcome::Maintenance : checkVersion());
}

void SignInChain::FireBaseLoginFailed() {
    logs::warn("The sign-in failed");
    done_(Outcome::Failed);
}

SignInChain::Outcome SignInChain::checkVersion() {
    if (Setting::_ReleaseMode() != Setting::ReleaseMode::Release) return Outcome::Ready;
    const auto published = GetIntVer(FireBaseManager::Instance().ServerAppVer);
    const auto own = GetIntVer(Setting::AppVersion);
    // Must precede the comparisons: an empty optional is less than any number, so an unreadable
    // published version would look older than the app's own. By the same rule an unreadable own
    // version ends in `UpdateRequired`.
    if (!published) {
        logs::warn("The published version cannot be read");
        return Outcome::Failed;
    }
    if (own < published) return Outcome::UpdateRequired;
    if (published < own) Setting::ModeChange();
    return Outcome::Ready;
}

UserLogin SignInChain::loginRecord() {
    const auto& cloud = FireBaseManager::Instance();
    return {.messageToken = cloud.MessageToken, .idToken = cloud.identityProof()};
}

// Makes one comparable number of the first three parts: "1.2.3" gives 1, then 102, then 10203.
// Further parts are ignored. The second and third must stay below 100 to keep versions in order.
std::optional<int> SignInChain::GetIntVer(std::string_view appVer) {
    const auto parts = text::split(appVer, '.');
    if (parts.size() < 3) return std::nullopt;
    int64_t version = 0;
    for (size_t i = 0; i < 3; ++i) {
        const auto part = text::parseInt(parts[i]);
        if (!part) return std::nullopt;
        version = version * 100 + *part;
    }
    if (!std::in_range<int>(version)) return std::nullopt;
    return static_cast<int>(version);
}

}  // namespace app
