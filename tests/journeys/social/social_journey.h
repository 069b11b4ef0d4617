#pragma once

#include "app/frame/state/status_keeper.h"
#include "app/prelude.h"
#include "server/core/call.h"
#include "server/server.h"
#include "tests/driver/journey.h"

namespace app {

struct SocialJourney : driver::Journey {
    void arrive() {
        launch("TopMenu");
        home();
    }

    void tapAll(std::initializer_list<std::string_view> targets) {
        for (const auto target : targets) tap(target);
    }

    /// The notices of friends, once the pop-up lets them be chosen.
    void openNotices() {
        tap("@Buttons/Info");
        untilText("お知らせ");
        tap("@Tabs/Tab2");
    }

    /// Runs `work` on the app's own server, with the user's id.
    void onServer(const std::function<void(server::Context&, int user)>& work) {
        app().server().transact([&](server::Context& context) { work(context, std::stoi(StatusKeeper::UserID)); });
    }

    /// One value about the user, whose id is the query's one parameter.
    std::string stored(server::Sql query) {
        std::string value;
        onServer(
            [&](server::Context& context, int user) { value = context.db.one<std::string>(query, user).value_or(""); });
        return value;
    }
};

}  // namespace app
