/*
 * Serves the key node and the nodes of users over HTTP. Each handler begins with the bearer token,
 * so a request without a valid one ends as Unauthorized before any query. The two user handlers
 * then check the node's name and touch its row inside one transaction.
 */
#include "server/cloud/routes.h"
#include "server/core/backend.h"
#include "server/core/sessions.h"

namespace server::cloud {
namespace {

namespace json = platform::json;

// 4096 bytes, the body limit that the PUT route below hands to the router.
constexpr std::size_t kLargestNode = 4 << 10;

struct KeyNode {
    std::string key;
    std::string iv;
    std::string ver;
    int maintenance = 0;
    std::string maintenanceMessage;
    RECORD(key, iv, ver, maintenance, maintenanceMessage)
};

HttpResponse readKeyNode(Backend& backend, const HttpRequest& request) {
    // The user id is dropped: the call is here because it throws for a missing or invalid token.
    backend.bearerOf(request);
    const platform::Settings& settings = backend.options.settings;
    // A "login" request is decrypted with this same pair, so an app needs this node before it can
    // sign in.
    const auto& [key, iv] = backend.keys.nodePair();
    return {json::write(KeyNode{key, iv, settings.text("server.app_version"), settings.flag("server.maintenance"),
                                settings.text("server.maintenance_message")})};
}

/// A user's node goes by the cloud user's id and by the account's.
void requireOwnNode(Context& context, const std::string& uid, const std::string& name) {
    auto account = sessions::accountOf(context, uid);
    // With uid "abc" and account 123456789, the names "abc" and "123456789" pass. A user without
    // an account has only the first.
    if (name != uid && !(account && name == std::to_string(*account))) throw Status::Forbidden;
}

HttpResponse readUserNode(Backend& backend, const HttpRequest& request) {
    std::string uid = backend.bearerOf(request);
    HttpResponse response;
    backend.transact([&](Context& context) {
        requireOwnNode(context, uid, request.path);
        // A missing row and an empty node both become "", and so both end as NotFound below.
        response.body = context.db.one<std::string>("SELECT node FROM cloud_users WHERE uid = ?", uid).value_or("");
    });
    if (response.body.empty()) throw Status::NotFound;
    return response;
}

HttpResponse writeUserNode(Backend& backend, const HttpRequest& request) {
    std::string uid = backend.bearerOf(request);
    // Done before the transaction, so the writer's lock is not held while the body is parsed.
    std::string node = request.json<json::Value>().dump();
    backend.transact([&](Context& context) {
        requireOwnNode(context, uid, request.path);
        context.db.run("UPDATE cloud_users SET node = ? WHERE uid = ?", node, uid);
    });
    return {};
}

}  // namespace

void addDatabaseRoutes(Router& router, Backend& backend) {
    router.add("GET", "/db/encript", backend.serve(readKeyNode));
    router.add("GET", "/db/keys/", backend.serve(readUserNode));
    router.add("PUT", "/db/keys/", backend.serve(writeUserNode), kLargestNode);
}

}  // namespace server::cloud
