#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/cloud_protocol.h"
#include "platform/http.h"

namespace platform::cloud {

enum class Failure {
    None,
    NoConnection,  ///< no HTTP reply
    NotSignedIn,   ///< nobody is signed in, or the server does not accept the credentials
    NotFound,      ///< no such object or node
    TooLarge,
    Refused,  ///< any other answer of the server, or a path that would leave its folder
};

/// The outcome of an operation. `value` holds only when it tests true.
template <class T = std::monostate>
struct Result {
    Failure failure = Failure::None;
    std::string error;  ///< describes the failure, for the log
    T value{};

    explicit operator bool() const { return failure == Failure::None; }
};

/// The client of the cloud backend: sign-in, database nodes, storage and push messaging.
///
/// Every operation but `userId` blocks, so it belongs on a worker; any number may run at once. All but signing in need
/// a signed-in user, whose ID token is renewed whenever the server finds it too old.
class Client {
public:
    /// `server` is where `/auth`, `/push` and `/store` are: `Settings::server()`.
    explicit Client(std::string server) : server_(std::move(server)) {}

    /// Signs in as this device's anonymous user, who is made the first time and then kept in the credential store,
    /// one for each server. These three give the user's id.
    Result<std::string> signInAnonymously();
    /// Signing in by e-mail lasts for this run and leaves the anonymous user in the store.
    Result<std::string> signInWithEmail(const std::string& email, const std::string& password);
    Result<std::string> createEmailUser(const std::string& email, const std::string& password);

    /// Gives the signed-in user, who has none yet, an address and password to sign in with.
    Result<> linkEmail(const std::string& email, const std::string& password);
    /// Replaces them, which signs the user's other devices out.
    Result<> changeEmail(const std::string& email, const std::string& password);
    Result<> sendVerificationEmail();

    /// Forgets the signed-in user, and the anonymous one that the credential store keeps for this server, so that the
    /// next anonymous sign-in makes a new user.
    Result<> forgetUser();

    /// Empty while nobody is signed in.
    std::string userId() const;

    /// Always asks the server for a new one.
    Result<std::string> refreshIdToken();

    /// A node's JSON. `root` is `Addresses::database`.
    Result<std::string> readNode(const std::string& root, std::string_view path);
    Result<> writeNode(const std::string& root, std::string_view path, std::string json);

    /// An object's bytes. `root` is `Addresses::storage`; leading and doubled slashes in `path` do not count.
    Result<std::string> readObject(const std::string& root, std::string_view path, std::size_t sizeLimit);
    Result<> writeObject(const std::string& root, std::string_view path, std::string bytes);

    /// The push registration token, which stays the same for a user.
    Result<std::string> pushToken();
    Result<> subscribe(const std::string& topic);
    Result<> unsubscribe(const std::string& topic);
    /// The messages that have come since the last call, oldest first. Does not wait for any.
    Result<std::vector<Message>> takeMessages();

    /// Posts JSON to a route such as "/store/buy" as the signed-in user, and gives the reply's body.
    Result<std::string> post(std::string_view route, std::string json);

private:
    http::Request jsonPost(std::string_view route, std::string json) const;
    Result<std::string> sendSignedIn(http::Request request);
    Result<std::string> sendTo(const std::string& root, std::string_view path, http::Request request);
    Result<Identity> requestIdentity(std::string_view route, const Credentials& credentials);
    Result<std::string> requestIdToken(const Identity& identity);
    Result<std::string> signIn(const Result<Identity>& identity);
    Result<> changeAccount(std::string_view route, const std::string& email, const std::string& password);
    /// The name under which the credential store keeps this server's anonymous user.
    Result<std::string> anonymousName();
    Identity identity() const;

    const std::string server_;
    std::mutex anonymousMutex_;  ///< two first sign-ins at once would make two users
    mutable std::mutex mutex_;
    Identity identity_;
    std::string idToken_;
};

}  // namespace platform::cloud
