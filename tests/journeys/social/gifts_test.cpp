/*
 * Gives gifts straight to the user on the app's own server, collects them through the gift
 * screens, and compares what the app then shows and holds. In these journeys a gift is given
 * before the list that should show it is opened. A plain test beside them checks how an item id
 * maps to a kind number.
 */
#include "server/core/gifts.h"
#include "app/profile/gifts/gift_actions.h"
#include "common/items.h"
#include "platform/http.h"
#include "server/core/belongings.h"
#include "server/core/officials.h"
#include "tests/driver/sight.h"
#include "tests/journeys/social/social_journey.h"

namespace app {
namespace {

using Gifts = SocialJourney;
using Kind = server::Gift::Kind;

TEST(GiftKinds, FollowTheSecondPartOfTheItemId) {
    // An id without an underscore counts as a whole, so "3" is 3 while "30" is no kind and gives
    // -1. Otherwise the part after the first underscore decides: "0_005_9" gives 4, "0_015_9"
    // gives 5, and "x" gives -1.
    const std::pair<const char*, int> cases[] = {{"1", 1},          {"3", 3},         {"30", -1},      {"", -1},
                                                 {"a_001", 4},      {"0_005_9", 4},   {"0_006_9", -1}, {"0_015_9", 5},
                                                 {"0101_000_1", 6}, {"001_x_001", -1}};
    for (const auto& [id, kind] : cases) EXPECT_EQ(static_cast<int>(GiftKindNum::kindOf(id)), kind) << id;
}

TEST_F(Gifts, AreSummedUpAndPaidOnceThoughTheRequestIsSentAgain) {
    arrive();
    onServer([](server::Context& context, int user) {
        server::gifts::give(context, user, {.kind = Kind::Coin, .count = 50, .comment = "おまけ"});
        server::gifts::give(context, user, {.kind = Kind::Dia, .count = 7, .comment = "あとで"});
    });
    const int coins = StatusKeeper::Coin, diamonds = StatusKeeper::Dia;
    tap("@Buttons/Gift");
    untilText("受け取り期限 : 2024/06/14 12:0");
    // The first tap selects the whole list and the second takes the 7 diamonds out again, so they
    // stay in the box.
    tapAll({"すべて選択", "あとで"});

    int sent = 0;
    http::setInterceptor([&](const http::Request& request, http::Transport network) {
        // The server handles the request before its reply is swapped for a 500. The gifts are thus
        // already paid when the app sends again, and the second request must not add to them.
        const http::Response response = network(request);
        return request.url.ends_with("/present") && ++sent == 1 ? http::Response{.status = 500} : response;
    });
    tap("@Submit");
    untilText("を受け取りました");
    http::setInterceptor({});
    EXPECT_EQ(sent, 2);
    // 50 of the coins were given above; the other 1000 and the 30 diamonds were in the box
    // already.
    EXPECT_THAT(driver::sight::texts(), testing::Contains("コイン : 1050\nダイヤ : 30\n\nを受け取りました"));
    EXPECT_EQ(StatusKeeper::Coin, coins + 1050);
    EXPECT_EQ(StatusKeeper::Dia, diamonds + 30);
    EXPECT_EQ(Object::find("Gift/Mark/update")->get<Text>().text, "1");

    tapAll({"OK", "@Tab1", "すべて選択", "履歴から消す"});
    untilText("受け取ったギフトはありません");
    tap("@Tab0");
    untilText("あとで");
}

TEST_F(Gifts, ItemsAreNamedSummedByKindAndOwnedAndTheSceneLeadsBackToThePuzzle) {
    using common::ItemKind;
    launch("GameHome");
    std::vector<const common::Item*> given;
    for (const ItemKind kind : {ItemKind::BodyType, ItemKind::Poster, ItemKind::Head, ItemKind::Arm}) {
        given.push_back(&common::items(kind).back());
    }
    onServer([&](server::Context& context, int user) {
        for (const auto* item : given) server::gifts::give(context, user, {.kind = Kind::Item, .item = item->id});
    });
    tapAll({"OK", "その他", "ギフト一覧"});
    untilScene("Gift");
    untilText(given[1]->name);
    tapAll({"すべて選択", "@Submit"});
    // Four items make three lines, because two of them count as the same kind: 2 + 1 + 1.
    untilText("ダイヤ : 30\nアクセサリー : 2\n家具 : 1\nマスコット : 1\n");
    onServer([&](server::Context& context, int user) {
        for (const auto* item : given) EXPECT_TRUE(server::belongings::owns(context, user, item->id)) << item->name;
    });
    tapAll({"OK", "@HeaderBackButton"});
    untilScene("GameHome");
}

TEST_F(Gifts, ACreditNoticeIsNewestFirstAndLeadsToTheBox) {
    launch("Gift");
    // More than a minute passes, so that the gift is clearly later than the friend request it has
    // to stand above.
    wait(61);
    onServer([](server::Context& context, int user) {
        server::gifts::give(context, user,
                            {.kind = Kind::Credit, .comment = "どうぞ", .sender = server::officials::all()[2]});
    });
    home();
    tapAll({"@Buttons/Info", "@Tabs/Tab2"});
    EXPECT_FALSE(sees("を送られました")) << "the tab waits for the opening";
    untilText("お知らせ");
    tapAll({"@Tabs/Tab2", "ミッション", "@Tabs/Tab2"});
    wait(1);
    // Points count y from the top of the screen, so the smaller y is the higher notice.
    EXPECT_LT(app().pointOf("パズルクレジット").y, app().pointOf("フレンド申請を").y);

    tapAll({"パズルクレジット", "はい", "どうぞ", "@Submit"});
    untilText("クレジット : 1");
    EXPECT_EQ(StatusKeeper::Stamina, 6);
    EXPECT_TRUE(StatusKeeper::credits.empty());
}

}  // namespace
}  // namespace app
