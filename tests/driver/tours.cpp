#include "tests/driver/tours.h"

#include "app/frame/state/status_keeper.h"
#include "common/credits.h"
#include "common/puzzle.h"
#include "tests/driver/puzzle_table.h"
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

void stories(Driver& app) {
    tapInTurn(app, {"@Icons/story"});
    app.untilScene("BaseList");
    if (sight::reachable("OK")) app.tap("OK");
    tapInTurn(app, {"@Menu/Chat", "消えたプリン事件", "@Image (20)"});
    app.wait(1);  // The viewer ignores touches while it fades in.
    tapInTurn(app, {"@Close", "@OptionButton", "@Skip"});
    app.untilText("次はみんなで並ぶぞ");
    tapInTurn(app, {"@Leave"});
    app.untilScene("SSList");
    tapInTurn(app, {"@HeaderBackButton", "@Menu/Adventure", "屋上のアンコール"});
    app.untilText("あの歓声");
    tapInTurn(app, {"@MenuButton", "@ButtonLog", "@Close", "@ButtonSkip", "はい"});
    app.untilScene("EventList");
    goHome(app);
}

void puzzle(Driver& app) {
    using app::StatusKeeper;
    const auto runOutOfMoves = [&] {
        PuzzleTable(app).settle();
        PuzzleTable::board().SetPlayerStepNum(-PuzzleTable::board().playerSteps);
    };

    tapInTurn(app, {"@Icons/game"});
    app.untilScene("GameHome");
    if (sight::reachable("OK")) app.tap("OK");
    if (StatusKeeper::Dia >= common::credits::kRecoveryDiamonds && StatusKeeper::Stamina <= common::credits::kMax) {
        tapInTurn(app, {"回復", "@NoButton", "OK"});
    }
    tapInTurn(app, {"ランキング", "@Close", "@Hard"});
    PuzzleTable(app).begin();
    runOutOfMoves();
    if (StatusKeeper::Coin >= common::puzzle::kContinueCoins) {
        tapInTurn(app, {"@NeverGiveUp"});
        runOutOfMoves();
    }
    tapInTurn(app, {"@GiveUp", "OK"});
    app.untilScene("GameHome");
    goHome(app);
}

void room(Driver& app) {
    tapInTurn(app, {"@Icons/room"});
    app.untilScene("Pirel");
    if (sight::reachable("OK")) app.tap("OK");
    tapInTurn(app, {"メニュー", "あしあと"});
    app.wait(2);
    goHome(app);
}

void shops(Driver& app) {
    const auto pastDialog = [&](std::string_view button) {
        app.wait(1);
        if (sight::reachable(button)) app.tap(button);
    };
    tapInTurn(app, {"@Icons/shop", "アイテムショップ"});
    app.untilScene("ItemShop");
    pastDialog("OK");
    tapInTurn(app, {"ダイヤショップ"});
    app.untilText("おためしパック");
    pastDialog("20歳以上");
    tapInTurn(app, {"¥120", "購入する"});
    app.untilText("購入が正常に完了しました");
    tapInTurn(app, {"OK", "もどる", "ルームアイテム", "ポスター", "もどる", "アクセサリー・マスコット", "ぼうし",
                    "マスコット", "にゃんこ"});
    app.untilScene("ShopMascotPick");
    tapInTurn(app, {"@HeaderBackButton", "@HeaderBackButton"});
    app.untilScene("ItemShopEvent");
    tapInTurn(app, {"もどる", "チャットストーリー", "もどる", "@HeaderBackButton"});
    app.untilScene("Shop");
    goHome(app);
}

constexpr Tour kTours[] = {
    {"Startup", goHome},  {"Settings", settings}, {"GiftsAndFriends", giftsAndFriends},
    {"Stories", stories}, {"Puzzle", puzzle},     {"Room", room},
    {"Shops", shops},
};

}  // namespace

std::span<const Tour> tours() { return kTours; }

}  // namespace driver
