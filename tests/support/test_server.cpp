/*
 * Runs a real server for tests and plays a client against it over HTTP. A user gets an identity,
 * logs in under the key node's pair, then posts encrypted forms. Every post goes through postData,
 * where a reply may replace the id and pair that the next request uses, so the order of one user's
 * requests matters.
 */
#include "tests/support/test_server.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

namespace support {
namespace {

using namespace platform;

struct Session {
    std::optional<server::UserId> userid;
    std::optional<std::string> key;
    std::optional<std::string> iv;
    RECORD(userid, key, iv)
};

}  // namespace

// folder is declared before options, so its path exists here, and it is removed only after the
// server is gone.
TestServer::TestServer() : options{.data = folder / "server", .seed = 1} { restart(); }

TestServer::TestServer(const std::filesystem::path& data) : options{.data = data, .seed = 1} { restart(); }

void TestServer::restart() {
    // The old server must go first: make_unique alone would build the new one while the old still
    // ran on the same data.
    server_.reset();
    server_ = std::make_unique<server::Server>(options);
}

std::string TestServer::snapshot() {
    SQLite::Database database((options.data / "pelloran.db").string());
    SQLite::Statement tables(database, "SELECT name FROM sqlite_schema WHERE type = 'table'");
    std::string dump;
    while (tables.executeStep()) {
        std::string table = tables.getColumn(0);
        // Each row becomes its table's name and its columns, such as "t|1|x", ended by a newline.
        for (SQLite::Statement rows(database, "SELECT * FROM " + table); rows.executeStep(); dump += '\n') {
            dump += table;
            for (int i = 0; i < rows.getColumnCount(); ++i) dump += '|' + rows.getColumn(i).getString();
        }
    }
    return dump;
}

int ApiReply::error() const { return has("error") ? get<int>("error") : -1; }

// Text that does not parse counts as an empty value, so error() can answer -1 for it.
bool ApiReply::has(std::string_view key) const { return json::Value::parse(text).value_or(json::Value{}).find(key); }

json::Value ApiReply::field(std::string_view key) const {
    if (!has(key)) throw std::runtime_error(fmt::format("No \"{}\" in the reply {}", key, text));
    return *json::Value::parse(text)->find(key);
}

TestUser::TestUser(TestServer& server)
    : identity(json::read<cloud::Identity>(http::send({"POST", server.url() + "/auth/anonymous"}).body)),
      server_(&server) {}

TestUser TestUser::registered(TestServer& server, const std::string& name, int mascot) {
    TestUser user(server);
    user.login();
    server::Profile profile{.charaId = "0101", .mascotId = std::to_string(mascot), .userName = name};
    if (ApiReply reply = user.post("profileset", profile); !reply.ok()) throw std::runtime_error(reply.text);
    return user;
}

std::string TestUser::idToken() const {
    auto response = http::send({"POST", server_->url() + "/auth/token", json::write(identity)});
    return json::read<cloud::IdToken>(response.body).idToken;
}

crypto::CipherPair TestUser::nodePair() const {
    auto node = json::read<Session>(send("GET", "/db/encript").body);
    return {node.key.value(), node.iv.value()};
}

ApiReply TestUser::login(std::optional<std::string> token) {
    // An earlier login may have left a session's pair here, so the node's is fetched again.
    pair = nodePair();
    return post("login", cloud::IdToken{token ? *token : idToken()});
}

ApiReply TestUser::post(const std::string& name, const std::string& json) {
    return postData(name, crypto::encrypt(json, pair));
}

ApiReply TestUser::postData(const std::string& name, const std::string& data) {
    http::Fields form = {{"data", data}};
    if (id != 0) form.emplace_back("userid", std::to_string(id));
    http::Response response = http::send(http::formPost(server_->url() + "/api/" + name, form));
    auto plain = crypto::decrypt(response.body, pair);
    // A body that does not decrypt is handed on raw, and id and pair stay as they were.
    if (!plain) return {response.status, response.body};

    // Cuts at the first NUL; text without one stays whole.
    ApiReply reply{response.status, plain->substr(0, plain->find('\0'))};
    auto session = reply.as<Session>();
    id = session.userid.value_or(id);
    // Both or neither: a key without an iv leaves the old pair in use.
    if (session.key && session.iv) pair = {*session.key, *session.iv};
    return reply;
}

http::Response TestUser::send(const std::string& method, const std::string& path, std::string body) const {
    return http::send({.method = method, .url = server_->url() + path, .body = std::move(body), .bearer = idToken()});
}

}  // namespace support
