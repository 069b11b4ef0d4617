/*
 * Links cloud users to accounts through users.cloud_uid and keeps one sealed cipher pair for each
 * account. cloudUser turns a token into a uid, accountFor turns the uid into an account, and begin
 * stores a new pair that pairOf can read back. handOver changes the owner, also for a newly made
 * account, and clears the pair so that the former device's session ends.
 */
#include "server/core/sessions.h"

#include "server/core/keys.h"
#include "server/core/stamina.h"
#include "server/core/users.h"

namespace server::sessions {
namespace {

using platform::crypto::CipherPair;

constexpr std::size_t kLongestUid = 128;
constexpr const char* kMovedMessage = "この端末のデータは\n別の端末に引き継がれました。";

// The dots in a signed token fail this test, so a staging server still passes such a token on to
// verifyIdToken.
bool looksLikeUid(std::string_view text) {
    return !text.empty() && text.size() <= kLongestUid &&
           text.find_first_not_of(platform::crypto::kLettersAndDigits) == text.npos;
}

}  // namespace

std::optional<std::string> cloudUser(const Context& context, std::string_view idToken) {
    // A staging server cannot look the id up: its apps have signed in to production.
    if (context.options.settings.flag("server.staging") && looksLikeUid(idToken)) return std::string(idToken);
    return context.keys.verifyIdToken(idToken);
}

std::optional<UserId> accountOf(Context& context, std::string_view uid) {
    return context.db.one<UserId>("SELECT id FROM users WHERE cloud_uid = ?", uid);
}

UserId accountFor(Context& context, std::string_view uid) {
    // The lookup comes before the check for a move: a uid that once moved away but has since been
    // handed an account still gets in.
    if (auto known = accountOf(context, uid)) return *known;
    // Its device still signs in as before; the app tells its user and starts afresh under a new cloud user.
    require(!context.db.any("SELECT 1 FROM moved_away WHERE cloud_uid = ?", uid), Error::Moved, kMovedMessage);
    UserId made = users::create(context);
    handOver(context, made, uid);
    return made;
}

std::optional<CipherPair> pairOf(Context& context, UserId user) {
    auto sealed = context.db.one<std::string>("SELECT sealed_pair FROM users WHERE id = ?", user);
    auto joined = context.keys.unseal(sealed.value_or(""));
    if (!joined) return std::nullopt;
    // The key has a fixed length, so the joined text needs no separator, but begin must keep
    // joining the key before the iv.
    return CipherPair{joined->substr(0, CipherPair::kKeySize), joined->substr(CipherPair::kKeySize)};
}

void begin(Call& call) {
    auto pair = CipherPair::random();
    call.db.run("UPDATE users SET sealed_pair = ?, last_login = ? WHERE id = ?", call.keys.seal(pair.key + pair.iv),
                call.unixNow(), call.user);
    call.tell("userid", std::to_string(call.user));
    call.tell("key", pair.key);
    call.tell("iv", pair.iv);
    call.tell("stamina", stamina::current(call, call.user).stamina);
    users::tellProfile(call);
}

// Runs in three steps whose order matters. If "a" owns account 7 and "b" owns 9, handing 7 to "b"
// records "a" as moved away, clears both accounts, then gives 7 to "b". The record comes first
// because the clearing erases the old uid. An ownerless account records nothing, since comparing
// NULL gives no match, and neither does handing an account to its present owner.
void handOver(Context& context, UserId account, std::string_view uid) {
    context.db.run(R"(
        INSERT OR REPLACE INTO moved_away (cloud_uid, moved_at)
        SELECT cloud_uid, ? FROM users WHERE id = ? AND cloud_uid != ?)",
                   context.unixNow(), account, uid);
    // Clearing by uid as well as by id frees the uid from its former account, so that two accounts
    // do not end up sharing it.
    context.db.run(
        "UPDATE users SET cloud_uid = NULL, sealed_pair = NULL, push_token = NULL WHERE cloud_uid = ? OR id = ?", uid,
        account);
    context.db.run("UPDATE users SET cloud_uid = ? WHERE id = ?", uid, account);
}

}  // namespace server::sessions
