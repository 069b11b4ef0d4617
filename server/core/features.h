#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/core/call.h"
#include "server/schema/schema.h"

namespace server {

/// The counts on the home menu's buttons and icons; 0 shows no badge.
struct Badges {
    struct Badge {
        int update = 0;
        RECORD(update)
    };
    Badge info, web, gift, lucky, alarm, calender, room, story, shop, game, camera, option;
};

/// What the features add to the server. Every `server/api/<name>.cpp` defines `<name>::install(Features&)`, which is
/// called once for each server that starts.
class Features {
public:
    using Handler = std::function<platform::json::Value(Call&, const platform::json::Value& body)>;
    using Hook = std::function<void(Call&)>;

    /// Installs all of them.
    explicit Features(const Options& options);

    const Options& options() const { return options_; }

    /// Answers `POST /api/<name>`. `handler` is `Reply(Call&, const Body&)` or `Reply(Call&)`, where both are records
    /// and `Reply` may be void. A body whose fields have the wrong types is refused before it is called. The reply's
    /// fields lie beside the envelope's and win over them; its unset optionals are left out.
    template <class Function>
    void request(const std::string& name, Function handler) {
        add(requests, name, erase(std::function(std::move(handler))));
    }

    /// The same for a plain JSON `POST` to a path such as "/store/buy", by a user who shows an ID token.
    /// There is no envelope, and a refusal is HTTP 400.
    template <class Function>
    void route(const std::string& path, Function handler) {
        add(routes, path, erase(std::function(std::move(handler))));
    }

    /// Runs `statements` once in a database's life, after the core schema and the feature's earlier migrations.
    /// Never edit one that has shipped: add the next, as in "friends-2".
    void migration(std::string name, Sql statements) { migrations.push_back({std::move(name), statements}); }

    /// At every start, after the migrations.
    std::vector<std::function<void(Context&)>> onStart;
    /// At every "login", also of a user who has not registered, and when an account arrives on a new device.
    std::vector<Hook> onLogin;
    /// Once for each user, when the first profile has been stored and its mascot granted: for starter goods.
    std::vector<Hook> onRegistration;
    /// At every "home", to fill in its badges.
    std::vector<std::function<void(Call&, Badges&)>> onHome;
    /// At every "home", after the standing lines of its news ticker, to add lines of their own.
    std::vector<std::function<void(Call&, std::vector<std::string>&)>> onNews;
    /// After every request that succeeds, to `tell` notices. Keep these to indexed queries.
    std::vector<Hook> onReply;

    // What the calls above have gathered.
    std::map<std::string, Handler> requests;
    std::map<std::string, Handler> routes;
    std::vector<schema::Migration> migrations;

private:
    template <class Body>
    static Body read(const platform::json::Value& value) {
        Body body{};
        require(platform::json::fromValue(value, body, platform::json::Types::Strict));
        return body;
    }

    template <class Reply, class... Body>
    static Handler erase(std::function<Reply(Call&, Body...)> handler) {
        return [handler](Call& call, [[maybe_unused]] const platform::json::Value& body) {
            if constexpr (std::is_void_v<Reply>) {
                handler(call, read<std::decay_t<Body>>(body)...);
                return platform::json::Value{platform::json::Value::Kind::Object};
            } else {
                return platform::json::toValue(handler(call, read<std::decay_t<Body>>(body)...),
                                               platform::json::Absent::LeftOut);
            }
        };
    }

    static void add(std::map<std::string, Handler>& handlers, const std::string& name, Handler handler);

    const Options& options_;
};

}  // namespace server
