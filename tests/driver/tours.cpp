#include "tests/driver/tours.h"

#include "tests/driver/way_home.h"

namespace driver {
namespace {

void tapInTurn(Driver& app, std::initializer_list<std::string_view> targets) {
    for (const std::string_view target : targets) {
        app.untilReachable(target);
        app.tap(target);
    }
}

void settings(Driver& app) {
    tapInTurn(app, {"@Icons/option", "@Tiles/Profile", "@Greeting/Edit", "決定", "@HeaderBackButton", "@Tiles/Push",
                    "@HeaderBackButton", "@Tiles/ModelChange", "発行する", "OK", "@Tiles/Friend", "@Tabs/Tab1",
                    "@Tabs/Tab2", "@search_id/InputField"});
    app.type("100000002");
    tapInTurn(app, {"@Go", "@pop_can/Close"});
    goHome(app);
}

void giftsAndFriends(Driver& app) {
    tapInTurn(app, {"@Buttons/Gift"});
    app.until([&] { return app.sees("受け取り期限") || app.sees("ギフトはありません"); }, "the gifts");
    if (app.sees("受け取り期限")) tapInTurn(app, {"すべて選択", "@Submit", "OK"});
    tapInTurn(app, {"@Close", "@Buttons/Info", "ミッション", "フレンドをふやそう", "未承認", "@Footprints"});
    app.untilText("おでかけ");
    app.wait(2);
    goHome(app);
}

constexpr Tour kTours[] = {
    {"Startup", goHome},
    {"Settings", settings},
    {"GiftsAndFriends", giftsAndFriends},
};

}  // namespace

std::span<const Tour> tours() { return kTours; }

}  // namespace driver
