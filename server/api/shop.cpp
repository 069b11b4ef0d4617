// The item shops and the story shops: what they list, and buying with coins or diamonds.
//
// The server charges its own prices. An item that the user owns, or a currency that the item is not sold for, is
// refused; too few coins or diamonds is an answer, which the shops explain.

#include "common/shop.h"
#include "common/items.h"
#include "common/stories.h"
#include "server/core/belongings.h"
#include "server/core/bookshelf.h"
#include "server/core/features.h"
#include "server/core/wallet.h"

namespace server::shop {
namespace {

using common::Item;
using common::ItemKind;
using common::shop::ShopBuyJson;
using common::shop::ShopItemData;
using ShopList = common::shop::ShopItemList;

struct StoryPurchase {
    int ssid = 0;
    std::string kind;
    RECORD(ssid, kind)
};

struct AdventurePurchase {
    int eventId = 0;
    std::string kind;
    RECORD(eventId, kind)
};

/// Set to 1 when the user has too few of that currency; then nothing has changed.
struct Shortage {
    int coinError = 0;
    int diaError = 0;
    RECORD(coinError, diaError)
};

constexpr ItemKind kRoomKinds[] = {ItemKind::Room, ItemKind::Poster, ItemKind::Tapestry, ItemKind::OnTable,
                                   ItemKind::RightCorner};
constexpr ItemKind kMascotKinds[] = {ItemKind::BodyType, ItemKind::Head, ItemKind::Face,
                                     ItemKind::Body,     ItemKind::Back, ItemKind::Arm};

bool onSale(const Item& item) { return item.coin > 0 || item.dia > 0; }

ShopList listOf(Call& call, std::span<const ItemKind> kinds) {
    ShopList list;
    for (const ItemKind kind : kinds) {
        for (const Item& item : common::items(kind)) {
            if (!onSale(item)) continue;
            list.shoplist.push_back({.id = item.id,
                                     .category = std::string(common::kindWord(kind)),
                                     .name = item.name,
                                     .assetname = item.assetName,
                                     .coin = std::to_string(item.coin),
                                     .dia = std::to_string(item.dia),
                                     .description = item.description,
                                     .chara = item.assetName.substr(0, item.assetName.find('_')),
                                     .possession = belongings::owns(call, call.user, item.id)});
        }
    }
    return list;
}

/// The price in the currency that `kind` names. Refuses a currency that the thing is not sold for: a price of 0 is
/// not free.
std::pair<Currency, int> priceOf(std::string_view kind, int coin, int dia) {
    const Currency currency = wallet::currency(kind);
    const int price = currency == Currency::Coin ? coin : dia;
    require(price > 0, Error::Invalid,
            currency == Currency::Coin ? "コインでは購入できません。" : "ダイヤでは購入できません。");
    return {currency, price};
}

/// Spends the price unless the user has too little, and says whether it did.
Shortage pay(Call& call, Currency currency, int price) {
    if (wallet::balance(call, call.user, currency) >= price) {
        wallet::spend(call, call.user, currency, price);
        return {};
    }
    return currency == Currency::Coin ? Shortage{.coinError = 1} : Shortage{.diaError = 1};
}

Shortage buyItem(Call& call, const ShopBuyJson& body) {
    const Item item = found(common::itemById(body.id), Error::NotFound, "アイテムが見つかりません。");
    require(common::kindWord(item.kind) == body.category && onSale(item));
    require(!belongings::owns(call, call.user, item.id), Error::Already, "このアイテムはすでに持っています。");
    const auto [currency, price] = priceOf(body.kind, item.coin, item.dia);
    const Shortage shortage = pay(call, currency, price);
    if (!shortage.coinError && !shortage.diaError) belongings::grant(call, call.user, item.id);
    return shortage;
}

Shortage buyStory(Call& call, common::StoryKind kind, int id, std::string_view currencyName) {
    const common::Story story = found(common::storyById(kind, id), Error::NotFound, "ストーリーが見つかりません。");
    require(!bookshelf::owns(call, call.user, story), Error::Already, "このストーリーはすでに持っています。");
    const auto [currency, price] = priceOf(currencyName, story.coin, story.dia);
    const Shortage shortage = pay(call, currency, price);
    if (!shortage.coinError && !shortage.diaError) bookshelf::grant(call, call.user, story);
    return shortage;
}

}  // namespace

void install(Features& features) {
    using enum common::StoryKind;
    features.request("shoplistroom", [](Call& call) { return listOf(call, kRoomKinds); });
    features.request("shoplistmascot", [](Call& call) { return listOf(call, kMascotKinds); });
    features.request("shoppayment", buyItem);
    features.request("sspayment",
                     [](Call& call, const StoryPurchase& body) { return buyStory(call, Chat, body.ssid, body.kind); });
    features.request("eventpayment", [](Call& call, const AdventurePurchase& body) {
        return buyStory(call, Adventure, body.eventId, body.kind);
    });
}

}  // namespace server::shop
