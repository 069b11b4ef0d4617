/*
 * Walks through the shops by taps, from the hub to a purchase and on to the place where the bought
 * thing is used. Most purchases are checked from several sides: the message, the counters on the
 * screen, and the wallet and belongings on the server. `arrive` sets the balance first, so the
 * amounts in the messages are exact. `openShop` returns once the shop's text is shown and its
 * loading guard is gone, which makes the taps and readings after it reliable.
 */
#include "app/backend/cloud/fire_base_manager.h"
#include "app/dressup/items/icon_tap.h"
#include "app/dressup/shop/item_grids.h"
#include "app/dressup/shop/shop_mascot_pick.h"
#include "app/frame/scene/scene_controller.h"
#include "app/frame/scene/scene_router.h"
#include "common/roster.h"
#include "engine/ui/image.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/journeys/shop/shop_journey.h"

namespace app {
namespace {

using Shops = ShopJourney;
using Type = ItemShopEvent::SceneType;

constexpr int kSkyRoom = 10003;  // 800 coins or 40 diamonds
constexpr int kCrown = 1002;     // 60 diamonds only
constexpr int kNightPoster = 11003;

TEST_F(Shops, TheHubLeadsToEachShopWhoseBackLeadsToTheMenu) {
    arrive(300, 150, "Shop");
    tap("WEBショップ");
    ASSERT_EQ(app().opened().size(), 1u);
    // The expression has to match the whole address, so nothing may follow the fourteen digits.
    EXPECT_THAT(app().opened()[0],
                testing::MatchesRegex(".*/webshop\\.html\\?userid=" + StatusKeeper::UserID + "&t=[0-9]{14}"));

    tap("アイテムショップ");
    untilScene("ItemShop");
    tap("OK");
    // `shown` is a text from the shop's own list, so waiting for it proves that the right list was
    // loaded and not just the scene.
    const struct {
        const char* button;
        Type type;
        const char* shown;
    } shops[] = {{"ダイヤショップ", Type::DIAMOND, "ちょっぴりパック"},
                 {"ルームアイテム", Type::ROOM, "あおぞら"},
                 {"アクセサリー・マスコット", Type::ACCESSORIES, "にゃんこ"},
                 {"チャットストーリー", Type::SS, "午前０時"},
                 {"アドベンチャー", Type::EVENT, "流れ星"}};
    for (const auto& shop : shops) {
        SCOPED_TRACE(shop.button);
        // The age question can stand in the way before a shop is opened or after, so it is looked
        // for at both points and answered only if it is there.
        if (canTap("20歳以上")) tap("20歳以上");
        openShop(shop.button, shop.shown);
        EXPECT_EQ(ItemShop::itemShopType, shop.type);
        if (canTap("20歳以上")) tap("20歳以上");
        tap("もどる");
        untilScene("ItemShop");
    }
    EXPECT_EQ(takeFaults(), 0);
}

// The shop is entered from the story list here, yet its back button still leads to the menu of
// shops and not to the list.
TEST_F(Shops, AStoryListLeadsToItsShopWhoseBackLeadsToTheMenuOfShops) {
    arrive(0, 0, "SSList");
    tap("午前０時");
    tap("はい");
    untilScene("ItemShopEvent");
    untilText("コイン600");
    tap("もどる");
    untilScene("ItemShop");
}

TEST_F(Shops, ABalanceThatChangedElsewhereReachesTheCountersWithTheShopsList) {
    arrive(0, 10);
    // This first visit leaves the app holding a balance of 10 diamonds, which the next one must
    // replace.
    openShop("ダイヤショップ", "ちょっぴりパック");
    if (canTap("20歳以上")) tap("20歳以上");
    tap("もどる");
    untilScene("ItemShop");

    // Bought on the web shop, say: the app still holds the old balance as the counters start, and the list's reply
    // brings the new one.
    setWallet(900, 70);
    openShop("ダイヤショップ", "ちょっぴりパック");
    EXPECT_EQ(counter("Coin/CoinText"), "900");
    EXPECT_EQ(counter("Dia/DiaText"), "70");
}

TEST_F(Shops, TheRoomShopOpenedAgainOverItselfShowsItsItems) {
    arrive(1000, 0);
    openShop("ルームアイテム", "あおぞら");
    // The new shop starts beside the old one, which goes a frame later and must leave the new one its list.
    SceneRouter::Instance()->ReturnTo("ItemShopEvent");
    // The old and the new shop share this scene name, so the name alone does not tell them apart;
    // the wait for the guard below covers the new one's loading.
    untilScene("ItemShopEvent");
    until([] { return !APIConnectManager::Instance().loadingGurdAnime->activeInHierarchy(); });
    EXPECT_TRUE(RoomShopProcess::overallShopData.has_value());
    EXPECT_TRUE(sees("あおぞら"));
}

TEST_F(Shops, ARoomItemIsBoughtOnceWithCoinsAndThenPlaced) {
    arrive(1000, 0);
    openShop("ルームアイテム", "あおぞら");
    tap("あおぞら");
    untilText("ダイヤ: 40個\nコイン: 800枚");
    // In an offer the yes button pays with coins and the no button with diamonds. Here 1000 - 800
    // leaves 200 coins.
    tap("@YesButton");
    untilText("1000コイン→200コイン");
    EXPECT_EQ(counter("Coin/CoinText"), "200");
    EXPECT_EQ(wallet(), std::pair(200, 0));
    EXPECT_TRUE(owns(kSkyRoom));
    tap("OK");
    const std::string asset = common::itemById(kSkyRoom)->assetName;
    EXPECT_FALSE(Object::find(asset)->child("Mark").get<Button>().interactable) << "nor bought again";

    throughRoom("もようがえ", "RoomDressUp");
    // Being bought is not enough: the item's icon must turn up in the room's dressing scene and
    // let itself be chosen.
    app().untilReachable("@" + asset);
    tap("@" + asset);
    wait(1);
    EXPECT_TRUE(Object::find(asset)->get<IconTap>().selectedFlag);
}

TEST_F(Shops, WhileARoomPurchaseWaitsNoOtherIconOffersItself) {
    // Slow replies keep the purchase waiting long enough to try another icon meanwhile.
    options.latency = 40;
    arrive(1000, 100);
    // Creates the count, as only endings already named are counted.
    counts["/api/shoppayment"];
    openShop("ルームアイテム", "あおぞら");
    tap("あおぞら");
    untilText("コイン: 800枚");
    tap("@YesButton");
    // The room shop closes its offer and shows no loading guard; the connecting guard keeps the icons from taps.
    EXPECT_FALSE(canTap("ラベンダー"));
    // Taps the place on the screen, whatever lies over it, as a finger would. No second offer may
    // open.
    tap(app().pointOf("ラベンダー"));
    EXPECT_FALSE(sees("「ラベンダー」を"));
    untilText("1000コイン→200コイン");
    EXPECT_EQ(counts["/api/shoppayment"], 1);
    EXPECT_EQ(wallet(), std::pair(200, 100));
}

TEST_F(Shops, AnIconWhoseBundleIsBrokenKeepsItsPlaceholderAndLongListsScroll) {
    arrive(0, 0);
    const std::string night = common::itemById(kNightPoster)->assetName;
    // The broken file lies in the cache under the poster's own name before the shop opens, so the
    // app meets it when it wants the icon.
    ASSERT_TRUE(files::write(folders::cache() / (night + ".bundle"), "not a bundle"));
    openShop("ルームアイテム", "あおぞら");
    // The posters' tab is hidden, and a search from the root finds what is hidden too.
    const auto picture = [](const std::string& item) {
        return Object::find("ItemShopEvent")->descendant(item).child("Icon").get<Image>().sprite.name();
    };
    EXPECT_EQ(picture(night), "no_picture");
    // A neighbour with a good bundle shows its own icon, so the failure stays with the one item.
    EXPECT_EQ(picture(common::itemById(kSkyRoom)->assetName), common::itemById(kSkyRoom)->assetName + "_icon");
    tap("もどる");
    untilScene("ItemShop");

    openShop("アクセサリー・マスコット", "にゃんこ");
    tap("ぼうし");
    const auto& grid = Object::find("ViewBox/head")->get<ACCItemIconCreate>();
    // Keeps the indexes 12 and 16 below within the list.
    ASSERT_GT(grid.iconList.size(), 16u);
    // With four icons to a row, 12 begins the fourth row and 16 the fifth. Heights grow upwards,
    // so the top of 16 has to lie below the bottom of 12.
    EXPECT_LT(grid.iconList[16]->worldRect().max.y, grid.iconList[12]->worldRect().min.y) << "a fifth row";
    const float bottom = grid.iconList.back()->worldRect().min.y;
    EXPECT_LT(bottom, Object::find("ViewBox")->worldRect().min.y) << "the last row starts out of sight";
    // The finger moves 700 pixels up the screen, and the last row must rise by more than 100 to
    // count as scrolled.
    drag({375, 1100}, {375, 400});
    wait(1);
    EXPECT_GT(grid.iconList.back()->worldRect().min.y, bottom + 100);
}

TEST_F(Shops, BothShortagesExplainAndTheDiamondOneLeadsToTheDiamondShop) {
    arrive(100, 10);
    openShop("アクセサリー・マスコット", "にゃんこ");
    tap("ぼうし");
    tap("きらきら王冠");
    untilText("ダイヤ: 60個");
    EXPECT_TRUE(sees("コイン: 0枚")) << "the accessory shop leaves out only empty prices";
    // Pays with diamonds: 10 are held and 60 are needed, so the app offers to sell some.
    tap("@NoButton");
    untilText("ダイヤを購入しますか?");
    tap("はい");
    untilText("ちょっぴりパック");
    EXPECT_EQ(ItemShop::itemShopType, Type::ACCESSORIES) << "the scene stays, with another canvas";
    // A guard left over from the refused purchase would lie over the diamond shop and swallow its
    // taps.
    EXPECT_FALSE(APIConnectManager::Instance().loadingGurdAnime->activeInHierarchy());
    tap("20歳以上");
    tap("もどる");
    untilScene("ItemShop");

    openShop("ルームアイテム", "あおぞら");
    tap("あおぞら");
    // Pays with coins: 100 are held and 800 are needed.
    tap("@YesButton");
    untilText("コインが不足しています");
    EXPECT_FALSE(owns(kSkyRoom));
    EXPECT_FALSE(owns(kCrown));
    EXPECT_EQ(wallet(), std::pair(100, 10));
}

TEST_F(Shops, AnAccessoryIsBoughtWithDiamondsByOneRequestAndThenWorn) {
    arrive(0, 100);
    counts["/api/shoppayment"];
    openShop("アクセサリー・マスコット", "にゃんこ");
    tap("ぼうし");
    tap("きらきら王冠");
    untilText("ダイヤ: 60個");
    // Where the offer's other button was, a second tap while the purchase waits sends nothing.
    const driver::Point coins = app().pointOf("@YesButton");
    // The place of the coin button was read before this tap, because the offer may be gone after
    // it.
    tap("@NoButton");
    tap(coins);
    // 100 - 60 = 40, taken once.
    untilText("100ダイヤ→40ダイヤ");
    EXPECT_EQ(counts["/api/shoppayment"], 1);
    EXPECT_EQ(counter("Dia/DiaText"), "40");
    EXPECT_TRUE(owns(kCrown));
    tap("OK");

    // And then worn.
    dressUp("あたま");
    const std::string crown = common::itemById(kCrown)->assetName;
    tap("@" + crown);
    wait(1);
    EXPECT_TRUE(wears(crown));
}

TEST_F(Shops, AMascotIsBoughtStaysMarkedAsOwnedAndIsThenDressedUp) {
    arrive(6000, 0);
    openShop("アクセサリー・マスコット", "にゃんこ");
    tap("にゃんこ");
    untilScene("ShopMascotPick");
    // The first owner of a cat is taken from the roster, so the test does not depend on a certain
    // name.
    const common::Talent& first = *common::mascotOwners(common::Species::Cat).front();
    tap(std::string(common::mascotDisplayName(first)));
    untilText("ダイヤ：30個\nコイン：6000枚");
    // Checks how the text breaks into lines on the screen, including the empty line before the
    // prices.
    EXPECT_THAT(driver::sight::lines("コイン：6000枚"),
                testing::ElementsAre(std::string(common::mascotDisplayName(first)) + "を", "ダイヤとコインのどちらで",
                                     "購入しますか？", "", "ダイヤ：30個", "コイン：6000枚"));
    tap("@YesButton");
    untilText("6000コイン→0コイン");
    EXPECT_TRUE(owns(first.mascotNumber));
    tap("OK");

    const auto& groups = Object::find("MascotButtons")->get<MascotPick_MascotButtonsController>();
    tap("@HeaderBackButton");
    // Read straight after the tap, while the scene that owns this controller is still there.
    EXPECT_FALSE(groups._sceneflag) << "back leads to the shop at once, not to the list of groups";
    untilScene("ItemShopEvent");
    untilText("にゃんこ");
    tap("にゃんこ");
    untilScene("ShopMascotPick");
    const auto icons = Object::find("CatIcons")->children();
    // Not every child need be an icon, so those without the controller are passed over.
    const auto icon = std::ranges::find_if(icons, [&](Object* one) {
        const auto* controller = one->tryGet<MascotPick_IconButtonController>();
        return controller && controller->_tarentName == first.name;
    });
    ASSERT_NE(icon, icons.end());
    EXPECT_EQ((*icon)->get<MascotPick_IconButtonController>().objectNumber, first.mascotNumber);
    // The mark survives leaving the scene and coming back, and the owned mascot cannot be tapped
    // for a second purchase.
    EXPECT_TRUE((*icon)->get<MascotPick_IconButtonController>().buyFlag);
    EXPECT_FALSE(canTap(std::string(common::mascotDisplayName(first))));

    // And then dressed up as: the new body is among the mascots to choose from.
    dressUp("マスコット");
    // The mascot's number is also the item number of its body.
    const std::string body = common::itemById(first.mascotNumber)->assetName;
    tap("@" + body);
    wait(1);
    EXPECT_TRUE(wears(body));
}

TEST_F(Shops, AStoryIsBoughtOnceAndThenRead) {
    // What the app's own cloud client gets from the storage, as an app that skipped the lists would ask.
    const auto reads = [&](std::string_view path) {
        // Empty means that no answer has come yet, which differs from a refusal. The callbacks
        // write to this local variable, so the function must not return before one of them has
        // run.
        std::optional<bool> read;
        auto& cloud = FireBaseManager::Instance();
        cloud.StorageRead(path, {&cloud, [&](const std::string&) { read = true; }},
                          {&cloud, [&](CloudFailure) { read = false; }});
        until([&] { return read.has_value(); });
        return *read;
    };
    arrive(0, 20);
    for (const char* free : {"ss/pudding.csv", "ssimage/puddings.png"}) EXPECT_TRUE(reads(free)) << free;
    // Before the purchase the storage refuses both the text and a picture of the sold story, even
    // to an app that asks for them directly.
    for (const char* sold : {"ss/midnight.csv", "ssimage/pancakes.png"}) EXPECT_FALSE(reads(sold)) << sold;
    counts["/api/sspayment"];
    openShop("チャットストーリー", "午前０時");
    tap("午前０時");
    untilText("ダイヤ : 20個\nコイン : 600枚");
    EXPECT_THAT(driver::sight::lines("コイン : 600枚"),
                testing::IsSupersetOf({"をダイヤとコインのどちらで", "購入しますか？"}));
    tap("@YesButton");
    untilText("コインが不足しています");
    // Time for an unwanted repeat to show up in the count.
    wait(1);
    EXPECT_EQ(counts["/api/sspayment"], 1) << "a refusal is not sent again";
    tap("OK");

    tap("午前０時");
    // The same offer paid with diamonds: 20 - 20 = 0. The count of 2 is the refusal and this
    // purchase.
    tap("@NoButton");
    untilText("20ダイヤ→0ダイヤ");
    EXPECT_EQ(counts["/api/sspayment"], 2);
    tap("OK");
    EXPECT_TRUE(sees("購入済み"));

    home();
    tap("@Icons/story");
    untilScene("BaseList");
    tap("OK");
    tap("@Menu/Chat");
    untilScene("SSList");
    tap("午前０時");
    untilScene("SS");
    untilText("だれか起きてる");
    // Refused at the start of the test, the picture can be read now that the story is owned.
    EXPECT_TRUE(reads("ssimage/pancakes.png"));
}

TEST_F(Shops, CoinsAreExchangedForDiamondsAndTheCountersFollow) {
    // No button leads here: the shop opens while the type is still the one that the app starts with.
    arrive(0, 12);
    ItemShop::itemShopType = Type::COIN;
    SceneController::Instance().Jump("ItemShopEvent", {});
    untilScene("ItemShopEvent");
    untilText("コインの袋");
    tap("@Pack/Buy");
    untilText("ダイヤ 5個を\nコイン 500枚と交換しますか？");
    tap("はい");
    // One exchange takes 5 diamonds and gives 500 coins, so 12 becomes 7 and 0 becomes 500.
    untilText("12ダイヤ→7ダイヤ\n0コイン→500コイン");
    EXPECT_EQ(counter("Coin/CoinText"), "500");
    EXPECT_EQ(counter("Dia/DiaText"), "7");
    EXPECT_EQ(wallet(), std::pair(500, 7));
    tap("OK");

    // One diamond short of the price, so the exchange is refused and both balances stay.
    setWallet(500, 4);
    tap("@Pack/Buy");
    tap("はい");
    untilText("交換するダイヤが不足しています");
    EXPECT_EQ(wallet(), std::pair(500, 4));
    // Agreeing leads to the diamond packs, and no guard may be left lying over them.
    tap("はい");
    untilText("ちょっぴりパック");
    EXPECT_FALSE(APIConnectManager::Instance().loadingGurdAnime->activeInHierarchy());
}

}  // namespace
}  // namespace app
