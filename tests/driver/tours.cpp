/*
 * Scripts walks through the app's features as lists of taps, with waits for scenes and texts
 * between them. A target is part of a visible text, or "@" and the end of an object's path, as
 * sight::find() reads it. What earlier plays left behind changes which dialogs come, so those are
 * tapped only if they can be reached, and paid steps depend on what the player owns. Nearly all
 * walks end in goHome(), whose own way back also closes dialogs left open; the table at the end
 * gives each walk its name.
 */
#include "tests/driver/tours.h"

#include "app/frame/state/status_keeper.h"
#include "common/credits.h"
#include "common/puzzle.h"
#include "tests/driver/puzzle_table.h"
#include "tests/driver/sight.h"
#include "tests/driver/way_home.h"

namespace driver {
namespace {

// Each target has to become reachable through the taps before it, so the order matters. A dialog
// that comes only on some visits must not be listed here; it needs a check of its own, as in
// pastDialog().
void tapInTurn(Driver& app, std::initializer_list<std::string_view> targets) {
    for (const std::string_view target : targets) {
        app.untilReachable(target);
        app.tap(target);
    }
}

/// Taps a button of a dialog that only some visits bring, such as a tutorial shown the first time.
void pastDialog(Driver& app, std::string_view button) {
    // sight::reachable() looks at a single moment, so the pause gives the dialog time to open. One
    // missed here could cover the next target.
    app.wait(1);
    if (sight::reachable(button)) app.tap(button);
}

void settings(Driver& app) {
    tapInTurn(app, {"@Icons/option", "@Tiles/Profile", "@Talent/Change"});
    // Option has a "@HeaderBackButton" too, so only the scene's name tells that the picker is up
    // and that the next tap is meant for it.
    app.untilScene("OptionTalentPick");
    tapInTurn(app, {"@HeaderBackButton"});
    app.untilScene("Option");
    tapInTurn(app, {"@Tiles/Profile", "@Mascot/Change"});
    app.untilScene("OptionMascotPick");
    tapInTurn(app, {"@HeaderBackButton"});
    app.untilScene("Option");
    // Emoji, which are drawn in colour from a page of the glyph atlas of their own.
    tapInTurn(app, {"@Tiles/Profile", "@Greeting/Edit", "@InputField"});
    app.type("🎀👍🏽");
    tapInTurn(app, {"決定", "@HeaderBackButton", "@Tiles/Push", "@HeaderBackButton", "@Tiles/ModelChange", "発行する",
                    "OK", "@Tiles/Friend", "@Tabs/Tab1", "@Tabs/Tab2", "@search_id/InputField"});
    app.type("100000002");
    tapInTurn(app, {"@Go", "@pop_can/Close"});
    goHome(app);
}

void giftsAndFriends(Driver& app) {
    tapInTurn(app, {"@Buttons/Gift"});
    // A gift shows 受け取り期限 (a deadline), an empty box ギフトはありません (there are no gifts). Waiting for
    // either keeps the check below from looking too early, and lets the tour pass again once the
    // gifts are taken.
    app.until([&] { return app.sees("受け取り期限") || app.sees("ギフトはありません"); }, "the gifts");
    if (app.sees("受け取り期限")) tapInTurn(app, {"すべて選択", "@Submit", "OK"});
    tapInTurn(app, {"@Close", "@Buttons/Info", "ミッション", "ギフトを受け取ろう"});
    app.untilScene("Gift");
    tapInTurn(app, {"@HeaderBackButton"});
    app.untilScene("TopMenu");
    tapInTurn(app, {"@Buttons/Info", "ミッション", "フレンドをふやそう", "未承認", "@Footprints"});
    app.untilText("おでかけ");
    app.wait(2);
    goHome(app);
}

void stories(Driver& app) {
    tapInTurn(app, {"@Icons/story"});
    app.untilScene("BaseList");
    // Asked once, as soon as the scene's name has come, without the pause that pastDialog() makes.
    if (sight::reachable("OK")) app.tap("OK");
    tapInTurn(app, {"@Menu/Chat", "消えたプリン事件", "@Image (20)"});
    app.wait(1);  // The viewer ignores touches while it fades in.
    tapInTurn(app, {"@Close", "@OptionButton", "@Skip"});
    app.untilText("次はみんなで並ぶぞ");
    tapInTurn(app, {"@Leave"});
    app.untilScene("SSList");
    tapInTurn(app, {"@HeaderBackButton", "@Menu/Adventure", "屋上のアンコール"});
    app.untilText("あの歓声");
    // The log is opened and closed first, because the skip, confirmed with はい (yes), leaves the
    // story for the EventList scene.
    tapInTurn(app, {"@MenuButton", "@ButtonLog", "@Close", "@ButtonSkip", "はい"});
    app.untilScene("EventList");
    goHome(app);
}

void puzzle(Driver& app) {
    using app::StatusKeeper;
    // Ends a round without playing it. The count is read after settle() has returned, afresh on
    // each call, and handed over negated: 12 steps left become -12.
    const auto runOutOfMoves = [&] {
        PuzzleTable(app).settle();
        PuzzleTable::board().SetPlayerStepNum(-PuzzleTable::board().playerSteps);
    };

    tapInTurn(app, {"@Icons/game"});
    app.untilScene("GameHome");
    if (sight::reachable("OK")) app.tap("OK");
    // The recovery is opened only if the diamonds cover it and the stamina is not above kMax; a
    // stamina of exactly kMax still passes. The offer is then turned down with "@NoButton".
    if (StatusKeeper::Dia >= common::credits::kRecoveryDiamonds && StatusKeeper::Stamina <= common::credits::kMax) {
        tapInTurn(app, {"回復", "@NoButton", "OK"});
    }
    tapInTurn(app, {"ランキング", "@Close", "@Hard"});
    PuzzleTable(app).begin();
    runOutOfMoves();
    // Going on costs coins, so a player with too few skips this part. After it the moves have to
    // run out once more before "@GiveUp" is tapped.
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
    // The scene behind the room icon is called "Pirel"; the camera and dressing tours wait for the
    // same name.
    app.untilScene("Pirel");
    if (sight::reachable("OK")) app.tap("OK");
    tapInTurn(app, {"メニュー", "あしあと"});
    app.wait(2);
    goHome(app);
}

/// The talent camera with a pick, the AR camera, and the room's share mode, each with a shot; the room's is shared.
void cameras(Driver& app) {
    tapInTurn(app, {"@Icons/camera"});
    app.untilScene("CharaCamera");
    tapInTurn(app, {"タレントをえらぶ", "@TalentIcon(Clone)", "けってい"});
    app.untilScene("CharaCamera");
    tapInTurn(app, {"@TateUI/ShotButton", "保存", "@TateUI/MenuButton/ARButton"});
    app.untilScene("ARCamera");
    // The AR camera, the room and its share mode each have a tutorial of their own the first time.
    pastDialog(app, "OK");
    // The choice after a shot shows only once the preview is tapped. 撮り直す (take again) then drops
    // the shot, and the back button leads to the room.
    tapInTurn(app, {"あるく", "@ShotGroup/ShotButton", "@PreviewPanel", "撮り直す", "@Top/BackButton"});
    app.untilScene("Pirel");
    pastDialog(app, "OK");
    tapInTurn(app, {"@ShareButton"});
    pastDialog(app, "OK");
    // Two shots, so that both answers are played: the first is dropped with やめる (stop), the second
    // shared.
    tapInTurn(app, {"@ShotPanel/ShotButton", "やめる", "@ShotPanel/ShotButton", "シェアする", "とじる",
                    "@TopBar/BackButton"});
    goHome(app);
}

/// From the room's menu to one of its editors, with the editor's tutorial closed.
void editFromRoom(Driver& app, std::string_view caption, std::string_view scene) {
    // The menu belongs to the room, so callers wait for "Pirel" before each call.
    tapInTurn(app, {"メニュー", caption});
    app.untilScene(scene);
    if (sight::reachable("OK")) app.tap("OK");
}

// Opens four editors and returns to the room after each: with はい (yes) after picking an item in
// the first and last, with いいえ (no) in the second, and by the back button alone in the third. The
// first three share the scene "DollDressUp", so only the caption tells them apart.
void dressing(Driver& app) {
    tapInTurn(app, {"@Icons/room"});
    app.untilScene("Pirel");
    if (sight::reachable("OK")) app.tap("OK");
    editFromRoom(app, "きせかえ", "DollDressUp");
    tapInTurn(app, {"あたま", "@Page_0/0000_001_000003", "@HeaderBackButton", "はい"});
    app.untilScene("Pirel");
    editFromRoom(app, "クローゼット", "DollDressUp");
    tapInTurn(app, {"@HeaderBackButton", "いいえ"});
    app.untilScene("Pirel");
    editFromRoom(app, "フォルム", "DollDressUp");
    app.untilText("1000");
    tapInTurn(app, {"@HeaderBackButton"});
    app.untilScene("Pirel");
    editFromRoom(app, "もようがえ", "RoomDressUp");
    tapInTurn(app, {"ポスター", "@Page_0/0000_011_000001", "@HeaderBackButton", "はい"});
    app.untilScene("Pirel");
    goHome(app);
}

void calendar(Driver& app) {
    tapInTurn(app, {"@Icons/calender"});
    app.untilScene("Calendar");
    if (sight::reachable("OK")) app.tap("OK");
    tapInTurn(app, {"@n_bt", "@b_bt"});
    // The first day of every month has the shop's news.
    for (int column = 0; column < 7; ++column) {
        // The weekday of the first differs from month to month, so all seven columns are tried. If
        // it falls in column 3, "@w1_3/official" is opened and the loop ends; if none can be
        // reached, the tour goes on without the news.
        const std::string first = "@w1_" + std::to_string(column) + "/official";
        if (!sight::reachable(first)) continue;
        tapInTurn(app, {first, "閉じる"});
        break;
    }
    tapInTurn(app, {"@w3_3/memo", "キャンセル"});
    goHome(app);
}

void fortune(Driver& app) {
    tapInTurn(app, {"@Icons/lucky"});
    app.untilScene("Uranai");
    // The result's own button is captioned "OK" too: tap other OKs (the tutorial's) only while it is covered.
    for (;;) {
        app.until([&] { return sight::reachable("@OkayButton") || sight::reachable("OK"); }, "the fortune");
        // Looked at before any tap on "OK": once the result is uncovered, that text could mean its
        // button, and the tap after the loop would find it gone.
        if (sight::reachable("@OkayButton")) break;
        app.tap("OK");
    }
    app.tap("@OkayButton");
    // The result's button leads home by itself, so goHome() is not needed.
    app.untilScene("TopMenu");
}

void alarm(Driver& app) {
    tapInTurn(app, {"@Icons/alarm"});
    app.untilScene("Alarm");
    // Turned on (オンにする) and off again (オフにする), so that the next play finds the button to turn it
    // on.
    tapInTurn(app, {"時刻を変更", "決定", "オンにする", "オフにする"});
    goHome(app);
}

void shops(Driver& app) {
    tapInTurn(app, {"@Icons/shop", "アイテムショップ"});
    app.untilScene("ItemShop");
    pastDialog(app, "OK");
    tapInTurn(app, {"ダイヤショップ"});
    app.untilText("おためしパック");
    // 20歳以上 (20 or older) answers the question about age that comes before diamonds are sold.
    pastDialog(app, "20歳以上");
    tapInTurn(app, {"¥120", "購入する"});
    // The purchase has to be reported as complete before its "OK" is tapped.
    app.untilText("購入が正常に完了しました");
    tapInTurn(app, {"OK", "もどる", "ルームアイテム", "ポスター", "もどる", "アクセサリー・マスコット", "ぼうし",
                    "マスコット", "にゃんこ"});
    app.untilScene("ShopMascotPick");
    tapInTurn(app, {"@HeaderBackButton"});
    app.untilScene("ItemShopEvent");
    tapInTurn(app, {"もどる", "チャットストーリー", "もどる", "@HeaderBackButton"});
    app.untilScene("Shop");
    goHome(app);
}

void music(Driver& app) {
    tapInTurn(app, {"@Icons/shop", "ミュージック"});
    app.untilScene("CD");
    if (sight::reachable("OK")) app.tap("OK");
    // The share is opened but answered with いいえ (no).
    tapInTurn(app, {"ランダム", "新着", "@bt_1", "@ls_1/Share", "いいえ", "@HeaderBackButton", "@MusicList"});
    app.untilScene("MusicList");
    tapInTurn(app, {"@HeaderBackButton"});
    app.untilScene("CD");
    tapInTurn(app, {"@HeaderBackButton"});
    app.untilScene("Shop");
    goHome(app);
}

// "Startup" is goHome() itself, which plays whatever lies between the app's start and the home
// menu, and returns at once if already there. The array lives as long as the program, so the span
// from tours() stays valid.
constexpr Tour kTours[] = {
    {"Startup", goHome},    {"Settings", settings}, {"GiftsAndFriends", giftsAndFriends},
    {"Stories", stories},   {"Puzzle", puzzle},     {"Room", room},
    {"Cameras", cameras},   {"Dressing", dressing}, {"Shops", shops},
    {"Calendar", calendar}, {"Fortune", fortune},   {"Alarm", alarm},
    {"Music", music},
};

}  // namespace

std::span<const Tour> tours() { return kTours; }

}  // namespace driver
