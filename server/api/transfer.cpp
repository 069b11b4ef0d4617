// Moving an account to another device with a code.

#include <cctype>

#include "platform/text.h"
#include "server/core/features.h"
#include "server/core/keys.h"
#include "server/core/sessions.h"
#include "server/core/users.h"

namespace server::transfer {
namespace {

namespace crypto = platform::crypto;
namespace text = platform::text;

constexpr Sql kSchema = R"(
    CREATE TABLE transfer_codes (
        user_id INTEGER PRIMARY KEY REFERENCES users,
        hash TEXT NOT NULL,
        expires_at INTEGER NOT NULL,
        wrong_tries INTEGER NOT NULL DEFAULT 0
    ))";

/// Eight lower-case letters and digits, the form that the developer samples take too, without those that are mistaken
/// for each other.
constexpr std::string_view kCodeAlphabet = "abcdefghjkmnpqrstuvwxyz23456789";
constexpr std::size_t kCodeLength = 8;
constexpr int kMostWrongTries = 5;

struct Request {
    std::string idToken;
    std::string kind;
    std::string changeCode;
    std::string oldId;
    RECORD(idToken, kind, changeCode, oldId)
};

struct Reply {
    std::optional<std::string> encKey;
    RECORD(encKey)
};

/// Whatever the case it is typed in; codes that were issued in upper case still hold.
std::string hashOf(Call& call, std::string_view typed) {
    std::string code = text::trim(typed);
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return call.keys.digest("transfer code", code);
}

/// A new code ends the one before.
std::string issueCode(Call& call) {
    require(users::isRegistered(call, call.user), Error::NotAllowed, "先にプロフィールを登録してください。");
    std::string code = crypto::randomText(kCodeLength, kCodeAlphabet);
    std::chrono::seconds lifetime = std::chrono::days(call.options.settings.integer("server.transfer_code_days"));
    call.db.run("REPLACE INTO transfer_codes (user_id, hash, expires_at) VALUES (?, ?, ?)", call.user,
                hashOf(call, code), call.unixNow() + lifetime.count());
    return code;
}

void useUpCode(Call& call, UserId account, std::string_view code) {
    auto hash = call.db.one<std::string>(
        "SELECT hash FROM transfer_codes WHERE user_id = ? AND expires_at > ? AND wrong_tries < ?", account,
        call.unixNow(), kMostWrongTries);
    if (hash && crypto::sameSecret(*hash, hashOf(call, code))) {
        call.db.run("DELETE FROM transfer_codes WHERE user_id = ?", account);
        return;
    }
    if (hash) call.db.run("UPDATE transfer_codes SET wrong_tries = wrong_tries + 1 WHERE user_id = ?", account);
    throw Refusal(Error::NotAllowed, "ユーザーIDか引継ぎコードが違うか、\nコードの有効期限が切れています。",
                  Refusal::Changes::Kept);
}

void takeOver(Call& call, const Request& body, const std::string& uid) {
    UserId account = text::parseInt(body.oldId).value_or(0);
    // Also what a user sees who tries again because the reply to a transfer that succeeded was lost.
    require(account != call.user, Error::Already, "このデータは既にこの端末に\n引き継がれています。");
    useUpCode(call, account, body.changeCode);
    sessions::handOver(call, account, uid);
    call.user = account;
    for (const auto& hook : call.features.onLogin) hook(call);
    sessions::begin(call);
}

Reply modelChangeCode(Call& call, const Request& body) {
    auto uid = sessions::cloudUser(call, body.idToken);
    require(uid && sessions::accountOf(call, *uid) == call.user, Error::NotAllowed,
            "認証に失敗しました。\nもう一度お試しください。");
    if (body.kind == "codeGet") return {issueCode(call)};
    require(body.kind == "setModel");
    takeOver(call, body, *uid);
    return {};
}

}  // namespace

void install(Features& features) {
    features.migration("transfer-1", kSchema);
    features.request("modelChangeCode", modelChangeCode);
}

}  // namespace server::transfer
