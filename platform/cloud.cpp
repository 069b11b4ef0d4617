/*
 * Turns each operation of the client into blocking HTTP exchanges with the server and reduces
 * every reply to a Result. Requests made as the signed-in user pass through sendSignedIn, which
 * attaches the ID token and renews it when the server answers 401; the routes under /auth/ carry
 * their credentials in the body instead. The current user and token are shared by all threads
 * under mutex_, which is never held during an exchange. anonymousMutex_ is held across whole
 * exchanges, and where both locks are needed together it is taken first.
 */
#include "platform/cloud.h"

#include <fmt/format.h>

#include "platform/files.h"
#include "platform/secrets.h"
#include "platform/text.h"

namespace platform::cloud {
namespace {

// A reply that broke the caller's size limit and a 413 from the server look the same to callers.
// Statuses without a case of their own end as Refused, so a 500 does too.
Failure failureOf(const http::Response& response) {
    if (response.ok()) return Failure::None;
    if (response.failure == http::Failure::Network) return Failure::NoConnection;
    if (response.failure == http::Failure::TooLarge || response.status == 413) return Failure::TooLarge;
    if (response.status == 401) return Failure::NotSignedIn;
    return response.status == 404 ? Failure::NotFound : Failure::Refused;
}

Result<std::string> exchange(const http::Request& request) {
    http::Response response = http::send(request);
    if (response.ok()) return {.value = std::move(response.body)};
    return {failureOf(response), response.networkError() ? response.error : fmt::format("HTTP {}", response.status)};
}

/// The same outcome with another value.
template <class From, class To = std::monostate>
Result<To> with(const Result<From>& result, To value = {}) {
    // The value of the old result is dropped. With the default type this turns a reply with a body
    // into a plain success or failure.
    return {result.failure, result.error, std::move(value)};
}

template <class Record>
Result<Record> decode(const Result<std::string>& reply) {
    // A failed exchange keeps its own failure even though its body rarely parses; only a
    // successful reply with an unreadable body becomes Refused. The empty record used as a
    // fallback lets callers read a field before they test the result.
    auto record = json::tryRead<Record>(reply.value);
    if (reply && !record) return {Failure::Refused, "the reply cannot be read"};
    return with(reply, record.value_or(Record{}));
}

}  // namespace

Result<std::string> Client::anonymousName() {
    // The realm is asked for on each call, so without a connection there is no name, and the
    // stored user can be neither resumed nor removed.
    auto realm = decode<Realm>(exchange({.url = server_ + "/auth/realm"}));
    // A server on this machine changes its port. A remote one must not get another's token by claiming its realm.
    return with(realm, fmt::format("identity {} {}", http::isLoopback(server_) ? "local" : server_, realm.value.realm));
}

Result<std::string> Client::signInAnonymously() {
    std::lock_guard lock(anonymousMutex_);
    auto named = anonymousName();
    if (!named) return with(named, std::string());
    const std::string& name = named.value;

    if (auto kept = secrets::get(name)) {
        // The stored JSON is decoded as if it were a reply. Text that cannot be parsed gives
        // Refused, which ends the sign-in at the next line instead of replacing the account.
        auto resumed = signIn(decode<Identity>({.value = *kept}));
        // Only a rejected refresh token leads on to a new user. Any other failure, such as a lost
        // connection, is returned, or an outage would cost the user the account.
        if (resumed.failure != Failure::NotSignedIn) return resumed;
    } else if (secrets::has(name)) {
        // An entry that exists but cannot be read must not be overwritten, since it may still hold
        // a good account.
        return {Failure::NotSignedIn, "the keyring that holds the account cannot be opened"};
    }

    auto made = requestIdentity("/auth/anonymous", {});
    // The user is stored before being signed in, so nobody works under an account that the next
    // run could not find again.
    if (made && !secrets::set(name, json::write(made.value))) return {Failure::Refused, "the account cannot be kept"};
    return signIn(made);
}

Result<std::string> Client::signInWithEmail(const std::string& email, const std::string& password) {
    return signIn(requestIdentity("/auth/signin", {.email = email, .password = password}));
}

Result<std::string> Client::createEmailUser(const std::string& email, const std::string& password) {
    return signIn(requestIdentity("/auth/signup", {.email = email, .password = password}));
}

Result<> Client::linkEmail(const std::string& email, const std::string& password) {
    return changeAccount("/auth/link", email, password);
}

Result<> Client::changeEmail(const std::string& email, const std::string& password) {
    return changeAccount("/auth/change", email, password);
}

Result<> Client::sendVerificationEmail() { return changeAccount("/auth/verification", {}, {}); }

Result<> Client::forgetUser() {
    {
        // This lock is released before anonymousMutex_ is taken. Signing in takes them in the
        // other order, so holding both here could deadlock. Clearing memory first also signs the
        // user out when the server cannot be reached.
        std::lock_guard lock(mutex_);
        identity_ = {};
        idToken_.clear();
    }
    std::lock_guard lock(anonymousMutex_);
    auto name = anonymousName();
    if (name) secrets::remove(name.value);
    return with(name);
}

std::string Client::userId() const { return identity().uid; }

Result<std::string> Client::refreshIdToken() {
    Identity asking = identity();
    if (asking.uid.empty()) return {Failure::NotSignedIn, "nobody is signed in"};
    auto token = requestIdToken(asking);
    std::lock_guard lock(mutex_);
    // Another user may have signed in while the request ran without the lock; the token is kept
    // only if it belongs to the user who is current now.
    if (token && identity_.uid == asking.uid) idToken_ = token.value;
    return token;
}

Result<std::string> Client::readNode(const std::string& root, std::string_view path) { return sendTo(root, path, {}); }

Result<> Client::writeNode(const std::string& root, std::string_view path, std::string json) {
    return with(sendTo(root, path, {.method = "PUT", .body = std::move(json), .contentType = "application/json"}));
}

Result<std::string> Client::readObject(const std::string& root, std::string_view path, std::size_t sizeLimit) {
    return sendTo(root, path, {.sizeLimit = sizeLimit});
}

Result<> Client::writeObject(const std::string& root, std::string_view path, std::string bytes) {
    return with(
        sendTo(root, path, {.method = "PUT", .body = std::move(bytes), .contentType = "application/octet-stream"}));
}

Result<std::string> Client::pushToken() {
    auto reply = decode<PushToken>(post("/push/token", "{}"));
    return with(reply, reply.value.token);
}

Result<> Client::subscribe(const std::string& topic) {
    return with(post("/push/subscribe", json::write(Topic{topic})));
}

Result<> Client::unsubscribe(const std::string& topic) {
    return with(post("/push/unsubscribe", json::write(Topic{topic})));
}

Result<std::vector<Message>> Client::takeMessages() {
    auto reply = decode<Messages>(post("/push/messages", "{}"));
    return with(reply, reply.value.messages);
}

Result<std::string> Client::post(std::string_view route, std::string json) {
    return sendSignedIn(jsonPost(route, std::move(json)));
}

http::Request Client::jsonPost(std::string_view route, std::string json) const {
    return {"POST", server_ + std::string(route), std::move(json), "application/json"};
}

// Makes at most three exchanges: the request, a token renewal and the request again. A second 401
// goes back to the caller, so there is no loop.
Result<std::string> Client::sendSignedIn(http::Request request) {
    std::unique_lock lock(mutex_);
    request.bearer = idToken_;
    // refreshIdToken locks the same mutex, which is not recursive, and a slow exchange must not
    // hold up other threads.
    lock.unlock();
    if (!request.bearer.empty()) {
        auto reply = exchange(request);
        if (reply.failure != Failure::NotSignedIn) return reply;
    }
    auto token = refreshIdToken();
    if (!token) return token;
    request.bearer = token.value;
    return exchange(request);
}

Result<std::string> Client::sendTo(const std::string& root, std::string_view path, http::Request request) {
    auto safe = files::safeRelativePath(path);
    if (!safe) return {Failure::Refused, "the path would leave its folder"};
    // The cleaned path has no leading slash and none is added, so root has to end with its own
    // separator.
    request.url = root + text::percentEncode(*safe, "/");
    return sendSignedIn(std::move(request));
}

Result<Identity> Client::requestIdentity(std::string_view route, const Credentials& credentials) {
    return decode<Identity>(exchange(jsonPost(route, json::write(credentials))));
}

Result<std::string> Client::requestIdToken(const Identity& identity) {
    auto reply = decode<IdToken>(exchange(jsonPost("/auth/token", json::write(Credentials{identity.refreshToken}))));
    return with(reply, reply.value.idToken);
}

// Passes a failed identity through, so callers can hand over a request's result untested. The user
// and token change together under one lock, and only once a token has arrived; a failed sign-in
// leaves the previous user in place.
Result<std::string> Client::signIn(const Result<Identity>& identity) {
    if (!identity) return with(identity, std::string());
    auto token = requestIdToken(identity.value);
    if (!token) return token;
    std::lock_guard lock(mutex_);
    identity_ = identity.value;
    idToken_ = token.value;
    return {.value = identity_.uid};
}

// The refresh token in the body says whose account it is, so no ID token is needed or renewed
// here.
Result<> Client::changeAccount(std::string_view route, const std::string& email, const std::string& password) {
    return with(exchange(jsonPost(route, json::write(Credentials{identity().refreshToken, email, password}))));
}

// Gives a copy, so that callers can go on to a long exchange without holding the lock.
Identity Client::identity() const {
    std::lock_guard lock(mutex_);
    return identity_;
}

}  // namespace platform::cloud
