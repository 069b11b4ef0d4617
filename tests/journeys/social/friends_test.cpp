/*
 * Makes, answers and ends friendships by taps, in the settings, the notices, the friend list scene
 * and the footprint box. Other users, friendships and balances are mostly put straight into the
 * server's data with `onServer` and `stored`, and the app is then led to the page that should show
 * them. Only one test runs a second app, against a server in a process of its own. Results are
 * read from the screen and, where it matters, from the database.
 */
#include "app/dressup/shop/item_shop.h"
#include "common/profile_limits.h"
#include "engine/graph/machine.h"
#include "engine/ui/text.h"
#include "platform/clipboard.h"
#include "platform/text.h"
#include "server/core/friendships.h"
#include "server/core/gifts.h"
#include "server/core/officials.h"
#include "server/core/users.h"
#include "server/core/visits.h"
#include "tests/journeys/social/social_journey.h"

namespace app {
namespace {

namespace friendships = server::friendships;

struct Friends : SocialJourney {
    // Creates a user with a filled profile directly on the server, without an app behind it, and
    // returns the id that the friendship calls need.
    static int addUser(server::Context& context, std::string name, std::string greeting = "やあ") {
        const int id = server::users::create(context);
        server::users::saveProfile(context, id,
                                   {.greeting = greeting, .charaId = "0305", .mascotId = "7", .userName = name});
        return id;
    }

    // Ten friends take up all the places that a user has before buying more.
    void fillList() {
        onServer([](server::Context& context, int user) {
            for (int i = 0; i < 10; ++i) friendships::make(context, user, addUser(context, fmt::format("友{}", i)));
        });
    }

    // Starts from the home scene, where the icon is; `tab` is a tap target such as "@Tab1" for the
    // requests.
    void openSettingsTab(std::string_view tab) {
        tap("@Icons/option");
        untilScene("Option");
        tapAll({"@Tiles/Friend", tab});
    }

    // The database's answer comes as text, so it is compared with "10" and not with 10.
    std::string friendCount() { return stored("SELECT count(*) FROM friendships WHERE user_id = ?"); }
};

/// A script for the other device; each tap is given time to take effect.
std::string script(std::initializer_list<std::string> lines) {
    // Every script begins at home and opens the settings, so its lines can start with a tap there.
    std::string joined = "home\ntap @Icons/option\nuntil scene Option\n";
    for (const std::string& line : lines) joined += line + "\nframes 30\n";
    return joined;
}

TEST_F(Friends, TwoAppsOnOneServerFindEachOtherBecomeFriendsAndPart) {
    // Both apps have to reach the same server, so it runs as a process with an address.
    const driver::ServerProcess server;
    options.launch.server = server.url();
    options.now.reset();
    arrive();
    openSettingsTab("@Tab2");
    // Puts this user's id on the clipboard. The script below reads it while being put together, so
    // the copy has to come first.
    tap("@Copy");

    const auto asked = driveDevice(
        "other", script({"tap @Rename", "tap @InputField", "type みなと", "tap 決定", "tap @Tiles/Friend", "tap @Tab2",
                         "tap @InputField", "type " + clipboard::text(), "tap @Go", "tap @Request", "tap はい",
                         "until text " + StatusKeeper::UserName + "さんにフレンド申請しました。"}));
    ASSERT_TRUE(asked) << asked;

    home();
    openNotices();
    tapAll({"みなと", "承認する"});
    // The approved request has to leave the notices.
    until([&] { return !sees("みなと"); });
    EXPECT_TRUE(sees("【公式】ペロラン事務所")) << "the other notice stays";
    home();
    openSettingsTab("@Tab0");
    untilText("みなと");

    const auto parted =
        driveDevice("other", script({"tap @Tiles/Friend", "tap " + StatusKeeper::UserName, "tap @Remove", "tap はい",
                                     "until text さんとのフレンドを解除しました。"}));
    ASSERT_TRUE(parted) << parted;
    // The other app ended the friendship. Leaving the tab and coming back makes this one load its
    // list again.
    tapAll({"@Tab1", "@Tab0"});
    untilText("まだフレンドがいません");
    quit();
}

TEST_F(Friends, AFullListOffersTheShopOrPlacesAndThenTakesTheApproval) {
    arrive();
    fillList();
    // The question mark stands for the signed-in user. 4 diamonds are one short of the price for
    // more places.
    stored("UPDATE users SET dia = 4 WHERE id = ?");
    openSettingsTab("@Tab1");
    untilText("フレンド申請が1件あります");
    EXPECT_EQ(StatusKeeper::FriendCount, 10) << "not the number of requests";
    // Tries to approve the waiting request, meets the full list and agrees to buy places. What
    // follows depends on the diamonds held: an offer of the shop, or the purchase.
    const auto approveAndBuy = [&] {
        tapAll({"@f_0/Approve", "はい"});
        untilText("フレンド枠がいっぱいです");
        tap("はい");
    };
    approveAndBuy();
    untilText("ショップに移動しますか");
    tap("いいえ");

    stored("UPDATE users SET dia = 5 WHERE id = ?");
    approveAndBuy();
    untilText("5ダイヤ消費してフレンド枠を5人分追加しました。");
    EXPECT_THAT(driver::sight::lines("5人分追加"),
                testing::ElementsAre("5ダイヤ消費してフレンド枠を", "5人分追加しました。"));
    EXPECT_EQ(StatusKeeper::Dia, 0);
    // Buying places does not approve the request; it still waits and has to be approved again.
    EXPECT_EQ(friendCount(), "10");
    tapAll({"OK", "@f_0/Approve", "はい"});
    untilText("さんとフレンドになりました。");
    EXPECT_THAT(driver::sight::lines("フレンドになりました"), testing::Contains("フレンドになりました。"));
    tapAll({"OK", "@Tab0"});
    untilText("友0");
    // 10 friends and the new one, out of 10 places and the 5 bought.
    EXPECT_EQ(Object::find("myfl_t")->get<Text>().text + "/" + Object::find("jyou_t")->get<Text>().text, "11/15");
}

TEST_F(Friends, AFullListWithoutDiamondsLeadsToTheDiamondShop) {
    arrive();
    fillList();
    stored("UPDATE users SET dia = 4 WHERE id = ?");
    openSettingsTab("@Tab1");
    tapAll({"@f_0/Approve", "はい"});
    untilText("フレンド枠がいっぱいです");
    tapAll({"はい", "ショップへ"});
    untilScene("ItemShopEvent");
    EXPECT_EQ(ItemShop::itemShopType, ItemShopEvent::SceneType::DIAMOND);
}

TEST_F(Friends, TheRequestDialogStaysAndKeepsItsRowWhenTheListIsFull) {
    arrive();
    fillList();
    openNotices();
    tapAll({"@ButtonImage", "承認する"});
    untilText("フレンド枠がいっぱいです");
    // Turns the places down, closes the dialog and opens it from the same notice again: the
    // request must have survived the refusal. The second time the places are bought.
    tapAll({"いいえ", "@pop_can(Clone)/Close", "@ButtonImage", "承認する", "はい"});
    untilText("5人分追加しました");
    tap("承認する");
    untilText("フレンドからのお知らせは");
    EXPECT_EQ(friendCount(), "11");
    home();
    EXPECT_FALSE(Object::find("Icons/option/Mark")) << "no request waits in the settings any more";
}

TEST_F(Friends, RepliesForATabThatWasLeftBuildNoRows) {
    // This run fetches the downloads at normal speed, so that the slow one below finds them done.
    ASSERT_TRUE(drive("home")) << "the downloads would take too long at that latency";
    options.latency = 40;
    arrive();
    fillList();
    openSettingsTab("@Tab1");
    // Each tab is left before its reply can arrive. The long wait lets all the replies come in,
    // and rows built by the late ones would push the count above ten.
    tapAll({"@Tab0", "@Tab1", "@Tab0"});
    wait(15);
    EXPECT_EQ(Object::findAllWithTag("Friend_List").size(), 10u);
}

TEST_F(Friends, OddAndLongTextsComeBackUnchangedAndFitTheirRows) {
    // Quotes, markup, a backslash, an emoji and a wide letter. The emoji takes two UTF-16 units,
    // so the length is 10.
    const std::string name = "\"<b>&'\\😀ｗ";
    // An unclosed tag, a quote that could end an SQL string and a line break, filled up with wide
    // characters to the longest length allowed.
    std::string greeting = "<i>'; DROP\n\"😀";
    while (text::utf16Length(greeting) < common::kLongestGreeting) greeting += "鬱";
    ASSERT_EQ(text::utf16Length(name), size_t{common::kLongestUserName});
    // Every visible label with this text must show it uncut. At least one has to be found, or the
    // check would pass without looking at anything.
    const auto expectFit = [](const std::string& text) {
        int shown = 0;
        for (const Text* label : Object::find("Option")->allInChildren<Text>()) {
            if (label->text != text || !label->live()) continue;
            ++shown;
            EXPECT_FALSE(label->layout().truncated) << label->object().path();
        }
        EXPECT_GT(shown, 0) << text;
    };

    launch("Option");
    tapAll({"@Tiles/Profile", "@UserName/Edit"});
    // Each text is paired with what to tap once it is saved: after the name, the greeting's edit
    // button.
    for (const auto& [typed, next] : {std::pair{name, "@Greeting/Edit"}, {greeting, "@Greeting"}}) {
        tap("@InputField");
        app().key(Key::End);
        for (int i = 0; i < 20; ++i) app().key(Key::Backspace);
        for (bool first = true; const std::string& line : text::split(typed, '\n')) {
            // Enter is pressed between lines and not before the first one.
            if (!std::exchange(first, false)) app().key(Key::Enter);
            app().type(line);
        }
        tap("決定");
        wait(1);
        app().tap(next);
    }
    EXPECT_EQ(stored("SELECT name || greeting FROM users WHERE id = ?"), name + greeting);
    expectFit(name);
    expectFit(greeting);

    onServer([&](server::Context& context, int user) {
        friendships::make(context, user, addUser(context, name, greeting));
    });
    tapAll({"@HeaderBackButton", "@Tiles/Friend"});
    untilText("...");
    expectFit(name);
    // The list shortens the greeting: the line break becomes a space, and after the fourth 鬱 come
    // dots. The friend's profile below shows it in full.
    expectFit("<i>'; DROP \"😀鬱鬱鬱鬱...");
    tap("@f_0");
    wait(1);
    expectFit(greeting);
}

TEST_F(Friends, NamesWithEmojiAreDrawnInTheirColoursWhereverTheyShow) {
    const auto expectInColour = [&](std::string_view text, std::string_view where) {
        // The ribbon is red, so a red share above 0.12 at the emoji means that it was drawn in
        // colour. The share beside it must be nearly nothing, or a red background could pass for
        // the ribbon. This looks at the drawn picture, hence the second of waiting before each
        // call.
        const auto [emoji, beside] = redShares(text, U'🎀');
        EXPECT_GT(emoji, 0.12f) << where;
        EXPECT_LT(beside, 0.01f) << where;
    };
    arrive();
    onServer([](server::Context& context, int user) {
        server::gifts::give(context, user, {.kind = server::Gift::Kind::Coin, .count = 50, .comment = "おまけ🎀"});
    });
    tap("@Buttons/Gift");
    untilText("おまけ🎀");
    wait(1);
    expectInColour("おまけ🎀", "a gift's comment");
    home();
    tapAll({"@Icons/option", "@Rename", "@InputField"});
    app().key(Key::End);
    for (int i = 0; i < 20; ++i) app().key(Key::Backspace);
    app().type("こはる🎀");
    tap("決定");
    untilText("こはる🎀");
    wait(1);
    expectInColour("こはる🎀", "the profile");

    onServer([&](server::Context& context, int user) {
        friendships::make(context, user, addUser(context, "みなと🎀", "よろしく🎀"));
        friendships::ask(context, addUser(context, "りん🎀"), user);
    });
    tap("@Tiles/Friend");
    untilText("みなと🎀");
    wait(1);
    expectInColour("みなと🎀", "the friend list");
    tap("みなと🎀");
    untilText("よろしく🎀");
    wait(1);
    expectInColour("よろしく🎀", "a friend's profile");
    tap("@Remove");
    // The label is found by the words of the question; the emoji stands in the name before them.
    untilText("さんとのフレンド登録を解除しますか");
    wait(1);
    expectInColour("さんとのフレンド登録を解除しますか", "the question before parting");
    tapAll({"いいえ", "@pop_can/Close", "@Tab1"});
    untilText("りん🎀");
    wait(1);
    expectInColour("りん🎀", "the request");
    tap("@f_0/Approve");
    untilText("さんのフレンド申請を承認しますか");
    wait(1);
    expectInColour("さんのフレンド申請を承認しますか", "the question before approving");
}

TEST_F(Friends, TheFriendListSceneAndItsFootprintsRunOnTheirGraphs) {
    arrive();
    onServer([](server::Context& context, int user) {
        server::visits::leaveFootprint(context, user, addUser(context, "なぎ"));
    });
    tapAll({"@Buttons/Info", "ミッション", "フレンドをふやそう"});
    untilScene("FriendList");
    tap("@Tab2");
    // An official account becomes a friend as soon as it is searched for. No approval comes in
    // between, so it can be removed again in the next taps.
    typeInto("@InputField", std::to_string(server::officials::all().back()));
    tapAll({"@Go", "OK", "@Tab0", "@Remove", "はい", "OK"});
    untilText("まだフレンドがいません");

    // The tutorial page comes first, and the box is still there after it.
    tapAll({"@Footprints", "OK", "おでかけ", "なぎ", "@Request"});
    untilText("フレンド申請しました。");
    // The join is on the receiver, so this names the user who was asked and not the one who asked.
    EXPECT_EQ(stored("SELECT name FROM friend_requests JOIN users ON id = receiver WHERE sender = ?"), "なぎ");
    tapAll({"@pop_can3(Clone)/Close", "@Box/Body/Tabs/Tab0"});
    // The last digit of the minutes is left open, as it depends on how long the steps before took.
    untilText("2024/05/15 12:0");
    tapAll({"【公式】", "承認する", "@pop_can3(Clone)/Close", "@Box/Close"});
    app().untilReachable("@Row/Remove");
}

TEST_F(Friends, TheFootprintBoxAlsoWorksWithoutTheDialogService) {
    arrive();
    // Made straight from its template, so no service stands behind it to open or close its
    // dialogs.
    const Ref<Object> box = templates::get("PopUp/FootPopUp").instantiate();
    tapAll({"OK", "【公式】", "ことわる"});
    untilText("申請をおことわりしました。");
    home();
    // The box must go with the scene it was made in; the reference reads as empty once the object
    // is gone.
    EXPECT_FALSE(box);
}

}  // namespace
}  // namespace app
