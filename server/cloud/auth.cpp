#include <fmt/format.h>

#include "platform/cloud_protocol.h"
#include "platform/files.h"
#include "platform/text.h"
#include "server/cloud/routes.h"
#include "server/core/backend.h"

namespace server::cloud {
namespace {

using namespace platform;
using platform::cloud::Credentials;
using platform::cloud::Identity;

constexpr std::size_t kUidLength = 28;
constexpr std::size_t kTokenLength = 43;
constexpr std::size_t kSaltLength = 22;
constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kLongestEmail = 254;

struct Password {
    std::string uid;
    std::string salt;
    std::string hash;
    RECORD(uid, salt, hash)
};

/// Tokens and codes are long and random, so a quick hash hides them well enough.
std::string hashOfToken(std::string_view token) { return crypto::toHex(crypto::sha256(token)); }

/// Slow on purpose: never call it inside a transaction.
std::string hashOfPassword(std::string_view password, std::string_view salt) {
    return crypto::toHex(crypto::scrypt(password, salt));
}

Password newPassword(const Credentials& given) {
    auto parts = text::split(given.email, '@');
    bool isAddress = parts.size() == 2 && !parts[0].empty() && !parts[1].empty() &&
                     isPlainText(given.email, kLongestEmail) && given.email.find_first_of(" ,<>") == given.email.npos;
    if (!isAddress || given.password.size() < kShortestPassword) throw Status::BadRequest;
    std::string salt = crypto::randomText(kSaltLength);
    return {.salt = salt, .hash = hashOfPassword(given.password, salt)};
}

std::string createUser(Db& db) {
    std::string uid = crypto::randomText(kUidLength);
    db.run("INSERT INTO cloud_users (uid) VALUES (?)", uid);
    return uid;
}

std::string issueIdentity(Db& db, const std::string& uid) {
    Identity identity{uid, crypto::randomText(kTokenLength)};
    db.run("INSERT INTO refresh_tokens (hash, uid) VALUES (?, ?)", hashOfToken(identity.refreshToken), uid);
    return json::write(identity);
}

std::string holderOf(Db& db, const Credentials& given) {
    auto uid = db.one<std::string>("SELECT uid FROM refresh_tokens WHERE hash = ?", hashOfToken(given.refreshToken));
    if (!uid) throw Status::Unauthorized;
    return *uid;
}

std::string emailOf(Db& db, const std::string& uid) {
    return db.one<std::string>("SELECT email FROM cloud_users WHERE uid = ?", uid).value();
}

void setEmail(Db& db, const std::string& uid, const std::string& email, const Password& password) {
    if (db.any("SELECT 1 FROM cloud_users WHERE email = ? AND uid != ?", email, uid)) throw Status::Conflict;
    db.run(R"(
        UPDATE cloud_users SET email_verified = email_verified AND email = ?1, verification_hash = NULL,
                               email = ?1, password_salt = ?2, password_hash = ?3
        WHERE uid = ?4)",
           email, password.salt, password.hash, uid);
}

HttpResponse realm(Backend& backend, const HttpRequest&) {
    platform::cloud::Realm reply;
    backend.transact(
        [&](Context& context) { reply = context.db.one<decltype(reply)>("SELECT id AS realm FROM realm").value(); });
    return {json::write(reply)};
}

HttpResponse anonymous(Backend& backend, const HttpRequest&) {
    HttpResponse response;
    backend.transact([&](Context& context) { response.body = issueIdentity(context.db, createUser(context.db)); });
    return response;
}

HttpResponse token(Backend& backend, const HttpRequest& request) {
    auto given = request.json<Credentials>();
    std::string uid;
    backend.transact([&](Context& context) { uid = holderOf(context.db, given); });
    std::chrono::minutes lifetime(backend.options.settings.integer("server.token_minutes"));
    return {json::write(platform::cloud::IdToken{backend.keys.signIdToken(uid, clock::now() + lifetime)})};
}

HttpResponse signUp(Backend& backend, const HttpRequest& request) {
    auto given = request.json<Credentials>();
    Password password = newPassword(given);
    HttpResponse response;
    backend.transact([&](Context& context) {
        std::string uid = createUser(context.db);
        setEmail(context.db, uid, given.email, password);
        response.body = issueIdentity(context.db, uid);
    });
    return response;
}

HttpResponse signIn(Backend& backend, const HttpRequest& request) {
    auto given = request.json<Credentials>();
    auto storedPassword = [&](Db& db) {
        constexpr Sql kQuery =
            "SELECT uid, password_salt AS salt, password_hash AS hash FROM cloud_users WHERE email = ?";
        return db.one<Password>(kQuery, given.email).value_or(Password{});
    };
    std::string salt;
    backend.transact([&](Context& context) { salt = storedPassword(context.db).salt; });
    // Hashed for an unknown address too, so that the time taken does not tell which ones we know.
    std::string hash = hashOfPassword(given.password, salt);

    HttpResponse response;
    backend.transact([&](Context& context) {
        Password stored = storedPassword(context.db);
        if (!crypto::sameSecret(hash, stored.hash)) throw Status::Unauthorized;
        response.body = issueIdentity(context.db, stored.uid);
    });
    return response;
}

HttpResponse link(Backend& backend, const HttpRequest& request) {
    auto given = request.json<Credentials>();
    Password password = newPassword(given);
    backend.transact([&](Context& context) {
        std::string uid = holderOf(context.db, given);
        if (!emailOf(context.db, uid).empty()) throw Status::Conflict;
        setEmail(context.db, uid, given.email, password);
    });
    return {};
}

HttpResponse change(Backend& backend, const HttpRequest& request) {
    auto given = request.json<Credentials>();
    Password password = newPassword(given);
    backend.transact([&](Context& context) {
        std::string uid = holderOf(context.db, given);
        setEmail(context.db, uid, given.email, password);
        context.db.run("DELETE FROM refresh_tokens WHERE uid = ? AND hash != ?", uid, hashOfToken(given.refreshToken));
    });
    return {};
}

/// We speak no SMTP: the mail is left in `outbox/` for the operator's mail program.
HttpResponse sendVerification(Backend& backend, const HttpRequest& request) {
    auto given = request.json<Credentials>();
    backend.transact([&](Context& context) {
        std::string uid = holderOf(context.db, given);
        std::string email = emailOf(context.db, uid);
        if (email.empty()) throw Status::BadRequest;
        std::string code = crypto::randomText(kTokenLength);
        context.db.run("UPDATE cloud_users SET verification_hash = ? WHERE uid = ?", hashOfToken(code), uid);
        std::string mail = fmt::format(
            "To: {}\nSubject: Pelloran World\nContent-Type: text/plain; charset=utf-8\n\n"
            "次のページを開いて、メールアドレスを確認してください。\n{}/auth/verify/{}\n",
            email, context.options.settings.server(), code);
        if (!files::write(context.options.data / "outbox" / (uid + ".eml"), mail, files::Access::OwnerOnly)) {
            throw Status::ServerError;
        }
    });
    return {};
}

HttpResponse verify(Backend& backend, const HttpRequest& request) {
    backend.transact([&](Context& context) {
        constexpr Sql kVerify =
            "UPDATE cloud_users SET email_verified = 1, verification_hash = NULL WHERE verification_hash = ?";
        if (context.db.run(kVerify, hashOfToken(request.path)) == 0) throw Status::NotFound;
    });
    return {"メールアドレスを確認しました。", "text/plain; charset=utf-8"};
}

}  // namespace

void addAuthRoutes(Router& router, Backend& backend) {
    router.add("GET", "/auth/realm", backend.serve(realm));
    router.add("POST", "/auth/anonymous", backend.serve(anonymous));
    router.add("POST", "/auth/token", backend.serve(token));
    router.add("POST", "/auth/signup", backend.serve(signUp));
    router.add("POST", "/auth/signin", backend.serve(signIn));
    router.add("POST", "/auth/link", backend.serve(link));
    router.add("POST", "/auth/change", backend.serve(change));
    router.add("POST", "/auth/verification", backend.serve(sendVerification));
    router.add("GET", "/auth/verify/", backend.serve(verify));
}

}  // namespace server::cloud
