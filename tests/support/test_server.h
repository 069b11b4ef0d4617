#pragma once

#include <memory>
#include <string>

#include "platform/cloud_protocol.h"
#include "platform/crypto.h"
#include "platform/http.h"
#include "server/core/call.h"
#include "server/core/users.h"
#include "server/server.h"
#include "tests/support/temp_folder.h"

namespace support {

/// The real server on a free port, with a data folder of its own, the built content and a fixed seed.
class TestServer {
public:
    TestServer();
    /// The same on data that outlives it, such as a server's that was killed.
    explicit TestServer(const std::filesystem::path& data);

    /// Stops it and starts it again on the same data, with `options` as they are now, on another port.
    void restart();

    const std::string& url() const { return server_->url(); }

    /// For setting up and looking at what no request shows.
    void transact(const std::function<void(server::Context&)>& work) { server_->transact(work); }

    /// Every row of every table: equal before and after a request that changed nothing.
    std::string snapshot();

    TempFolder folder;
    server::Options options;

private:
    std::unique_ptr<server::Server> server_;
};

/// The answer to an API request.
struct ApiReply {
    int status = 0;
    std::string text;  ///< the decrypted JSON, or else the body as it came, such as "error100"

    /// The envelope's code: 0 for success, and -1 when the answer was no envelope.
    int error() const;
    bool ok() const { return error() == 0; }
    bool refused(server::Error code) const { return error() == static_cast<int>(code); }

    template <class Record>
    Record as() const {
        return platform::json::read<Record>(text);
    }

    /// One field of the top level. Throws when it is missing.
    template <class T>
    T get(std::string_view key) const {
        T value{};
        platform::json::fromValue(field(key), value);
        return value;
    }
    bool has(std::string_view key) const;

private:
    platform::json::Value field(std::string_view key) const;
};

/// One device's view of a server, speaking the app's protocol without the app. Its fields may be tampered with.
///
///     TestServer server;
///     auto user = TestUser::registered(server, "ひかり");
///     EXPECT_TRUE(user.post("useStamina", R"({"kind":"normal"})").ok());
class TestUser {
public:
    /// Signed in anonymously, without having sent "login".
    explicit TestUser(TestServer& server);

    /// Logged in and registered. Throws if either fails.
    static TestUser registered(TestServer& server, const std::string& name = "テスト", int mascot = 2);

    std::string idToken() const;
    platform::crypto::CipherPair nodePair() const;

    /// Sends "login" under the key node's pair, with a fresh ID token unless one is given.
    ApiReply login(std::optional<std::string> token = {});

    /// Posts a request and, like the app, takes over the id and pair that its reply may carry.
    ApiReply post(const std::string& name, const std::string& json = "{}");
    template <platform::json::Record Body>
    ApiReply post(const std::string& name, const Body& body) {
        return post(name, platform::json::write(body));
    }

    /// Posts `data` as it stands.
    ApiReply postData(const std::string& name, const std::string& data);

    /// Any other route, with a fresh ID token.
    platform::http::Response send(const std::string& method, const std::string& path, std::string body = {}) const;

    platform::cloud::Identity identity;
    server::UserId id = 0;
    platform::crypto::CipherPair pair;

private:
    TestServer* server_;
};

}  // namespace support
