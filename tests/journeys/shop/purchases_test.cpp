/*
 * Buys with coins and with real-money packs while requests fail at chosen points, then checks that
 * money and goods agree on the server and on the screen. For coins, the shop is opened again after
 * the cut to see what the app believes. For diamonds, a paid receipt stays pending in AppStore
 * until the server's answer arrives, and the next visit to the diamond shop sends it again. The
 * failures come from `cuts`, which has to be cleared before a step that should succeed.
 */
#include "app/backend/store/app_store.h"
#include "common/items.h"
#include "engine/ui/selectable.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/journeys/shop/shop_journey.h"

namespace app {
namespace {

using Purchases = ShopJourney;

// Run in an app started afresh. It buys nothing, so the message it waits for can only come from a
// receipt kept earlier.
constexpr std::string_view kToDiamonds = R"(home
tap ショップ
until scene Shop
tap アイテムショップ
until scene ItemShop
tap ダイヤショップ
until text 購入が正常に完了しました
see
)";

struct Items : ShopJourney {
    static constexpr int kSkyRoom = 10003;  // 800 coins

    /// Buys with coins while the connection fails on one side of the server, and comes back by taps.
    void buyCutOff(Cut cut) {
        arrive(1000, 0);
        openShop("ルームアイテム", "あおぞら");
        tap("あおぞら");
        // The key is the last part of the URL, so only the payment fails while the shop's lists
        // still load.
        cuts["shoppayment"] = cut;
        tap("@YesButton");
        untilText("通信環境を");
        tap("OK");
        cuts.clear();
        home();
        tap("@Icons/shop");
        tap("アイテムショップ");
        untilScene("ItemShop");
        openShop("ルームアイテム", "あおぞら");
    }
    bool onSale() {
        return Object::find(common::itemById(kSkyRoom)->assetName)->child("Mark").get<Button>().interactable;
    }
};

TEST_F(Items, APurchaseCutOffOnItsWayToTheServerChargesNothing) {
    buyCutOff(Cut::BeforeServer);
    EXPECT_EQ(wallet(), std::pair(1000, 0));
    EXPECT_FALSE(owns(kSkyRoom));
    EXPECT_TRUE(onSale());
    EXPECT_EQ(counter("Coin/CoinText"), "1000");
}

TEST_F(Items, APurchaseCutOffOnItsWayBackIsChargedOnceAndShownAsOwned) {
    buyCutOff(Cut::AfterServer);
    // The server handled the request although the app saw it fail: 1000 - 800 = 200.
    EXPECT_EQ(wallet(), std::pair(200, 0));
    EXPECT_TRUE(owns(kSkyRoom));
    EXPECT_FALSE(onSale());
    EXPECT_EQ(counter("Coin/CoinText"), "200");
}

struct Diamonds : ShopJourney {
    void openDiamonds() {
        openShop("ダイヤショップ", "ちょっぴりパック");
        if (canTap("20歳以上")) tap("20歳以上");
        // Without this wait a tap on a pack could meet the alert that the store is not ready.
        until([] { return AppStore::Instance().ready(); });
    }
    /// The pack of 50 diamonds, through the store's sheet.
    void buyFifty() {
        tap("¥610");
        untilText("実際のお金はかかりません");
        tap("購入する");
    }
    void backAndAgain() {
        tap("もどる");
        untilScene("ItemShop");
        openDiamonds();
    }
    static size_t pending() { return AppStore::Instance().pending().size(); }
};

TEST_F(Diamonds, APurchaseOnTheSandboxSheetIsCreditedOnceAndCancellingBuysNothing) {
    arrive(0, 10);
    openDiamonds();
    tap("¥610");
    tap("やめる");
    // Gives a wrong credit time to arrive before the wallet is read.
    wait(1);
    EXPECT_EQ(wallet(), std::pair(0, 10));

    buyFifty();
    untilText("10ダイヤ→60ダイヤ");
    EXPECT_EQ(counter("Dia/DiaText"), "60");
    EXPECT_EQ(wallet(), std::pair(0, 60));
    EXPECT_EQ(pending(), 0u);
}

TEST_F(Diamonds, AReceiptThatNeverReachedTheServerIsSentAgainOnTheNextVisit) {
    arrive(0, 10);
    openDiamonds();
    cuts["purchase"] = Cut::BeforeServer;
    buyFifty();
    untilText("通信環境をご確認ください。");
    tap("OK");
    EXPECT_EQ(wallet(), std::pair(0, 10));
    EXPECT_EQ(pending(), 1u);

    cuts.clear();
    // No pack is bought on this visit; the 50 diamonds come from the pending receipt.
    backAndAgain();
    untilText("10ダイヤ→60ダイヤ");
    EXPECT_EQ(wallet(), std::pair(0, 60));
    EXPECT_EQ(pending(), 0u);
}

TEST_F(Diamonds, AReceiptCreditedBeforeTheAppDiedIsConfirmedLaterWithoutCreditingAgain) {
    arrive(0, 10);
    openDiamonds();
    cuts["purchase"] = Cut::AfterServer;
    buyFifty();
    untilText("通信環境をご確認ください。");
    EXPECT_EQ(wallet(), std::pair(0, 60)) << "the server has it";
    EXPECT_EQ(pending(), 1u) << "the app does not know";
    const auto kept = platform::folders::data() / "purchases.json";
    quit();

    const driver::Outcome again = drive(kToDiamonds);
    ASSERT_TRUE(again) << again;
    // The same amount on both sides shows that the server knew the receipt and added nothing.
    EXPECT_THAT(again.lines.back(), testing::HasSubstr("60ダイヤ→60ダイヤ"));
    EXPECT_EQ(platform::files::read(kept), R"({"purchases":[]})");
}

TEST_F(Diamonds, AStoreThatCannotBeReachedIsToldAndAPurchaseThenStartsNothing) {
    arrive(0, 10);
    cuts["key"] = Cut::BeforeServer;
    // Naming the key creates its count at zero. The interceptor counts only endings that are
    // already in the map, so without this line a request would go unnoticed.
    counts["/store/buy"];
    openShop("ダイヤショップ", "ちょっぴりパック");
    untilText("ストアの準備ができていません");
    tap("OK");
    if (canTap("20歳以上")) tap("20歳以上");
    tap("¥610");
    untilText("ストアの準備ができていません");
    EXPECT_FALSE(sees("購入する")) << "no sheet";
    EXPECT_EQ(counts["/store/buy"], 0);
}

TEST_F(Diamonds, APurchaseThatTheStoreCannotMakeIsToldAndChargesNothing) {
    arrive(0, 10);
    openDiamonds();
    // Even when the request got through and only the answer was lost, the app holds no receipt, so
    // nothing may be pending.
    for (const Cut cut : {Cut::BeforeServer, Cut::AfterServer}) {
        cuts["buy"] = cut;
        buyFifty();
        untilText("購入できませんでした");
        tap("OK");
        EXPECT_EQ(wallet(), std::pair(0, 10));
        EXPECT_EQ(pending(), 0u);
    }
}

}  // namespace
}  // namespace app
