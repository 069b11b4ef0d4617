#include <gmock/gmock.h>

#include <thread>

#include "common/items.h"
#include "common/shop.h"
#include "common/stories.h"
#include "server/core/belongings.h"
#include "server/core/wallet.h"
#include "tests/support/test_server.h"

namespace server {
namespace {

using support::ApiReply;
using support::TestUser;

constexpr int kTopHat = 1001;    // 600 coins, not sold for diamonds
constexpr int kCrown = 1002;     // 60 diamonds, not sold for coins
constexpr int kSkyRoom = 10003;  // 800 coins or 40 diamonds
constexpr int kFirstTalentMascot = 3;

struct Item {
    int id = 0;
    std::string category, assetname, coin, dia;
    bool possession = false;
    RECORD(id, category, assetname, coin, dia, possession)
};

struct Balance {
    int coin = 0, dia = 0;
    RECORD(coin, dia)
    bool operator==(const Balance&) const = default;
};

struct Shortage {
    int coinError = -1, diaError = -1;
    RECORD(coinError, diaError)
};

struct Pack {
    std::string id;
    int chargeDia = 0;
    RECORD(id, chargeDia)
};

struct DiaList {
    std::vector<Pack> dialist;
    bool confirm = false;
    RECORD(dialist, confirm)
};

struct SandboxReceipt {
    std::string productId, storeId, transactionId, receipt;
    RECORD(productId, storeId, transactionId, receipt)
};

struct PurchaseParam {
    std::string ssid = "0", ProductId, StoreId, Receipt, TransactionId, mode = "android";
    RECORD(ssid, ProductId, StoreId, Receipt, TransactionId, mode)
};

std::string buying(std::string_view category, int id, std::string_view kind) {
    return fmt::format(R"({{"category":"{}","id":{},"kind":"{}"}})", category, id, kind);
}

struct Shop : testing::Test {
    Balance balance() { return user.post("home").as<Balance>(); }
    void setBalance(Balance wanted) {
        server.transact([&](Context& context) {
            context.db.run("UPDATE users SET coin = ?, dia = ? WHERE id = ?", wanted.coin, wanted.dia, user.id);
        });
    }
    bool owns(int item) {
        bool owned = false;
        server.transact([&](Context& context) { owned = belongings::owns(context, user.id, item); });
        return owned;
    }
    std::vector<Item> list(const std::string& name) { return user.post(name).get<std::vector<Item>>("shoplist"); }

    /// What the sandbox store hands the app after a purchase.
    SandboxReceipt storeReceipt(TestUser& buyer, std::string_view product) {
        const auto response = buyer.send("POST", "/store/buy", fmt::format(R"({{"productId":"{}"}})", product));
        EXPECT_EQ(response.status, 200) << response.body;
        return platform::json::read<SandboxReceipt>(response.body);
    }
    static PurchaseParam paramOf(const SandboxReceipt& receipt) {
        return {.ProductId = receipt.productId,
                .StoreId = receipt.storeId,
                .Receipt = receipt.receipt,
                .TransactionId = receipt.transactionId};
    }

    support::TestServer server;
    TestUser user = TestUser::registered(server, "ひかり", 2);
};

TEST_F(Shop, ListsEveryItemOnSaleByCategoryWithWhatTheUserOwns) {
    const auto room = list("shoplistroom");
    const auto mascot = list("shoplistmascot");
    const std::set<std::string> roomWords{"room", "poster", "tapestry", "ontable", "rightcorner"};
    const std::set<std::string> mascotWords{"bodytype", "head", "face", "body", "back", "arm"};
    for (const auto& [items, words] : {std::pair{room, roomWords}, std::pair{mascot, mascotWords}}) {
        ASSERT_FALSE(items.empty());
        for (const Item& item : items) {
            EXPECT_TRUE(words.contains(item.category)) << item.category;
            EXPECT_TRUE(item.coin != "0" || item.dia != "0") << item.id;
            EXPECT_EQ(item.possession, owns(item.id)) << item.id;
        }
    }
    // The first mascot is the one the user registered with; the default wallpaper is not for sale.
    EXPECT_TRUE(std::ranges::find(mascot, 2, &Item::id)->possession);
    EXPECT_EQ(std::ranges::count(room, common::defaultWallpaper().id, &Item::id), 0);
}

TEST_F(Shop, ChargesItsOwnPriceOnceAndRefusesWhatIsOwnedOrNotSoldForThatCurrency) {
    setBalance({1000, 100});
    ASSERT_EQ(user.post("shoppayment", buying("room", kSkyRoom, "coin")).as<Shortage>().coinError, 0);
    EXPECT_EQ(balance(), (Balance{200, 100}));
    EXPECT_TRUE(owns(kSkyRoom));
    ASSERT_TRUE(user.post("shoppayment", buying("bodytype", kFirstTalentMascot, "dia")).ok());
    EXPECT_EQ(balance(), (Balance{200, 70}));

    const std::string before = server.snapshot();
    const struct {
        std::string body;
        Error error;
    } refused[] = {
        {buying("room", kSkyRoom, "dia"), Error::Already},  // owned
        {buying("head", kTopHat, "dia"), Error::Invalid},   // a price of 0 is not free
        {buying("head", kCrown, "coin"), Error::Invalid},
        {buying("poster", kTopHat, "coin"), Error::Invalid},  // the wrong category
        {buying("head", kTopHat, "gem"), Error::Invalid},
        {buying("room", common::defaultWallpaper().id, "coin"), Error::Invalid},  // not on sale
        {buying("head", 99999, "coin"), Error::NotFound},
        {R"({"category":"head","id":"1001","kind":"coin"})", Error::Invalid},
    };
    for (const auto& [body, error] : refused) EXPECT_TRUE(user.post("shoppayment", body).refused(error)) << body;
    EXPECT_EQ(server.snapshot(), before);
}

TEST_F(Shop, ATooSmallBalanceIsAnAnswerThatChangesNothing) {
    setBalance({599, 59});
    const std::string before = server.snapshot();
    for (const auto& [body, coinError, diaError] :
         {std::tuple{buying("head", kTopHat, "coin"), 1, 0}, std::tuple{buying("head", kCrown, "dia"), 0, 1}}) {
        const ApiReply reply = user.post("shoppayment", body);
        ASSERT_TRUE(reply.ok());
        EXPECT_EQ(reply.as<Shortage>().coinError, coinError);
        EXPECT_EQ(reply.as<Shortage>().diaError, diaError);
    }
    EXPECT_EQ(server.snapshot(), before);
}

TEST_F(Shop, SellsStoriesOnceForEitherPrice) {
    using enum common::StoryKind;
    for (const auto& [kind, request, key] :
         {std::tuple{Chat, "sspayment", "ssid"}, std::tuple{Adventure, "eventpayment", "eventId"}}) {
        SCOPED_TRACE(request);
        const auto body = [&](int id, std::string_view currency) {
            return fmt::format(R"({{"{}":{},"kind":"{}"}})", key, id, currency);
        };
        const auto onSale =
            std::ranges::find_if(common::stories(), [&](const auto& s) { return s.kind == kind && !s.free(); });
        const auto free =
            std::ranges::find_if(common::stories(), [&](const auto& s) { return s.kind == kind && s.free(); });
        setBalance({0, onSale->dia});
        EXPECT_EQ(user.post(request, body(onSale->id, "coin")).as<Shortage>().coinError, 1);
        ASSERT_EQ(user.post(request, body(onSale->id, "dia")).as<Shortage>().diaError, 0);
        EXPECT_EQ(balance(), (Balance{0, 0}));
        EXPECT_TRUE(user.post(request, body(onSale->id, "dia")).refused(Error::Already));
        EXPECT_TRUE(user.post(request, body(free->id, "coin")).refused(Error::Already));
        EXPECT_TRUE(user.post(request, body(99, "coin")).refused(Error::NotFound));
    }
}

TEST_F(Shop, ExchangesDiamondsForCoinPacks) {
    const common::shop::CoinPack& pack = common::shop::coinPacks()[1];
    setBalance({0, pack.diamonds});
    ASSERT_TRUE(user.post("chargecoin", fmt::format(R"({{"id":{}}})", pack.id)).ok());
    EXPECT_EQ(balance(), (Balance{pack.coins, 0}));
    EXPECT_TRUE(user.post("chargecoin", fmt::format(R"({{"id":{}}})", pack.id)).refused(Error::Shortage));
    EXPECT_TRUE(user.post("chargecoin", R"({"id":0})").refused(Error::NotFound));
    EXPECT_EQ(balance(), (Balance{pack.coins, 0}));
    EXPECT_EQ(user.post("coinshop").get<std::vector<Balance>>("coinlist").size(), common::shop::coinPacks().size());
}

TEST_F(Shop, AsksForTheAgeBandUntilItIsGiven) {
    const auto list = [&] { return user.post("diashop").as<DiaList>(); };
    EXPECT_TRUE(list().confirm);
    EXPECT_EQ(list().dialist.size(), common::shop::diamondPacks().size());
    for (const int band : {0, 4})
        EXPECT_TRUE(user.post("shopconfirm", fmt::format(R"({{"kind":{}}})", band)).refused(Error::Invalid));
    EXPECT_TRUE(list().confirm);
    ASSERT_TRUE(user.post("shopconfirm", R"({"kind":2})").ok());
    EXPECT_FALSE(list().confirm);
}

TEST_F(Shop, AReceiptCreditsItsDiamondsOnceAndOnlyToItsBuyer) {
    const common::shop::DiamondPack& pack = common::shop::diamondPacks()[1];
    const Balance start = balance();
    const SandboxReceipt receipt = storeReceipt(user, pack.productId);
    EXPECT_EQ(balance(), start) << "the sandbox charges nothing and credits nothing";

    ASSERT_TRUE(user.post("purchase", paramOf(receipt)).ok());
    EXPECT_EQ(balance().dia, start.dia + pack.diamonds);
    // Delivered again, as after a lost reply or a restart before the store was told.
    EXPECT_TRUE(user.post("purchase", paramOf(receipt)).ok());
    EXPECT_EQ(balance().dia, start.dia + pack.diamonds);

    TestUser other = TestUser::registered(server, "べつの人");
    const std::string before = server.snapshot();
    PurchaseParam forged = paramOf(storeReceipt(user, pack.productId));
    const std::string stolen = forged.Receipt;
    std::string& receiptText = forged.Receipt;
    receiptText.replace(receiptText.find(pack.productId), pack.productId.size(),
                        common::shop::diamondPacks()[3].productId);
    PurchaseParam otherProduct = paramOf(storeReceipt(user, pack.productId));
    otherProduct.ProductId = common::shop::diamondPacks()[3].productId;
    PurchaseParam unsigned_ = paramOf(storeReceipt(user, pack.productId));
    unsigned_.Receipt = R"({"Payload":"{}","Signature":""})";
    const PurchaseParam own = paramOf(storeReceipt(user, pack.productId));

    EXPECT_TRUE(user.post("purchase", forged).refused(Error::NotAllowed));
    EXPECT_TRUE(user.post("purchase", otherProduct).refused(Error::Invalid));
    EXPECT_TRUE(user.post("purchase", unsigned_).refused(Error::NotAllowed));
    EXPECT_TRUE(other.post("purchase", own).refused(Error::NotAllowed));
    EXPECT_TRUE(other.post("purchase", PurchaseParam{.Receipt = stolen}).refused(Error::Invalid));
    EXPECT_EQ(balance().dia, start.dia + pack.diamonds);
    server.transact([&](Context& context) { EXPECT_EQ(context.db.one<int>("SELECT count(*) FROM receipts"), 1); });
}

TEST_F(Shop, OnItsOwnTheServerRunsNoSandboxUnlessToldTo) {
    const SandboxReceipt receipt = storeReceipt(user, common::shop::diamondPacks()[0].productId);
    server.options.insideApp = false;
    server.restart();
    EXPECT_EQ(user.send("POST", "/store/buy", R"({"productId":"world.pelloran.dia.10"})").status, 404);
    EXPECT_TRUE(user.post("purchase", paramOf(receipt)).refused(Error::NotAllowed)) << "no key to check it with";

    server.options.settings.set("store.sandbox", true);
    server.restart();
    EXPECT_TRUE(user.post("purchase", paramOf(receipt)).ok()) << "the sandbox keeps its key";
}

TEST_F(Shop, ManyPurchasesAtOnceSpendNoMoreThanTheUserHas) {
    setBalance({2000, 0});
    std::vector<int> heads;
    for (const common::Item& item : common::items(common::ItemKind::Head)) {
        if (item.coin > 0 && !owns(item.id)) heads.push_back(item.id);
    }
    std::vector<std::thread> buyers;
    std::atomic<int> answered = 0;
    for (const int id : heads) {
        buyers.emplace_back([&, id] {
            TestUser device = user;
            if (device.post("shoppayment", buying("head", id, "coin")).ok()) ++answered;
        });
    }
    for (auto& buyer : buyers) buyer.join();
    EXPECT_EQ(answered, std::ssize(heads));

    int spent = 0;
    for (const int id : heads) spent += owns(id) ? common::itemById(id)->coin : 0;
    EXPECT_GT(spent, 0);
    EXPECT_EQ(balance().coin, 2000 - spent);
    EXPECT_GE(balance().coin, 0);
}

}  // namespace
}  // namespace server
