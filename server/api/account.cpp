// Signing in, and what the title screen and the push settings ask of an account.

#include "server/core/features.h"
#include "server/core/sessions.h"
#include "server/core/stamina.h"
#include "server/core/users.h"

namespace server::account {
namespace {

constexpr std::size_t kLongestPushToken = 512;

/// The frame has checked "idToken". The profile that comes with it is only the app's placeholder.
struct Login {
    std::string messageToken;
    RECORD(messageToken)
};

struct TokenChange {
    std::string token;
    RECORD(token)
};

void setPushToken(Call& call, const std::string& token) {
    require(isPlainText(token, kLongestPushToken));
    call.db.run("UPDATE users SET push_token = nullif(nullif(?, 'none'), '') WHERE id = ?", token, call.user);
}

void login(Call& call, const Login& body) {
    setPushToken(call, body.messageToken);
    for (const auto& hook : call.features.onLogin) hook(call);
    sessions::begin(call);
}

/// The title tells a new user from a known one by the profile, which the app lacks if the reply to its registration
/// was lost.
auto staminaRecovery(Call& call) {
    if (users::isRegistered(call, call.user)) users::tellProfile(call);
    return stamina::current(call, call.user);
}

}  // namespace

void install(Features& features) {
    features.request("login", login);
    features.request("tokenchange", [](Call& call, const TokenChange& body) { setPushToken(call, body.token); });
    features.request("staminaRecovery", staminaRecovery);
}

}  // namespace server::account
