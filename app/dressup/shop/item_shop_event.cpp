/*
 * Hosts whichever shop was chosen, under a bar with the title and the coin and diamond counters.
 * `buildItemShopEvent` fills the template fields through the table of shelves, and `start` then
 * opens the shelf that `ItemShop::itemShopType` names by instantiating its template under
 * `canvasParent`. A diamond shortage swaps the open canvas within the same scene, while a mascot
 * group leaves through an event.
 */
#include "app/dressup/shop/item_shop_event.h"

#include "app/backend/api/api_connect_manager.h"
#include "app/dressup/shop/have_coin_dia.h"
#include "app/dressup/shop/item_shop.h"
#include "app/dressup/shop/shop_mascot_pick.h"
#include "app/frame/kit/kit.h"
#include "app/frame/state/status_keeper.h"

namespace app {
namespace {

using Type = ItemShopEvent::SceneType;

// Both the height of the bar and the top inset of the shop area, so the two stay flush.
constexpr float kWalletHeight = 96;

// Ties a shop type to the field that holds its template. The pointer to member lets the builder
// write and `open` read the same field without a switch.
struct Shelf {
    Type type;
    Template ItemShopEvent::*canvas;
    const char* templatePath;
    const char* title;
};

// MASCOT has no path, so the builder leaves its field alone, and `open` does nothing for it while
// that field is empty.
constexpr Shelf kShelves[] = {
    {Type::COIN, &ItemShopEvent::coinCanvas, "ItemShop/CoinCanvas", "コインショップ"},
    {Type::DIAMOND, &ItemShopEvent::DiaCanvas, "ItemShop/DiaCanvas", "ダイヤショップ"},
    {Type::EVENT, &ItemShopEvent::eventCanvas, "ItemShop/EventCanvas", "アドベンチャー"},
    {Type::SS, &ItemShopEvent::ssCanvas, "ItemShop/SSCanvas", "チャットストーリー"},
    {Type::MASCOT, &ItemShopEvent::mascotUpCanvas, nullptr, ""},
    {Type::ROOM, &ItemShopEvent::roomCanvas, "ItemShop/RoomCanvas", "ルームアイテム"},
    {Type::ACCESSORIES, &ItemShopEvent::AccessoriesCanvas, "ItemShop/AccessoriesCanvas", "アクセサリー"},
};

}  // namespace

// Null when the scene has no such object or the object lacks the component.
ItemShopEvent* ItemShopEvent::find() {
    const Ref<Object> root = Object::find("ItemShopEvent");
    return root ? root->tryGet<ItemShopEvent>() : nullptr;
}

void ItemShopEvent::start() {
    DispatchEvent(VelmorEvent::SCENE_READY);
    // In debug the scene's own `sceneKind` replaces the choice of the menu.
    if (DEBUG) ItemShop::itemShopType = sceneKind;
    if (debugCanvas) debugCanvas->setActive(DEBUG);
    open(ItemShop::itemShopType);
}

void ItemShopEvent::open(SceneType type) {
    const auto shelf = std::ranges::find(kShelves, type, &Shelf::type);
    // A value outside the table opens nothing.
    if (shelf == std::end(kShelves) || !(this->*shelf->canvas)) return;
    // Only the reference is replaced here; a caller that swaps shops destroys the old canvas
    // first, as `GoingBuyDia` does.
    obj = (this->*shelf->canvas).instantiate(canvasParent.get());
    titleText->text = shelf->title;
}

void ItemShopEvent::GoingBuyDia() {
    // Empty when no shelf could be opened.
    if (obj) obj->destroy();
    open(SceneType::DIAMOND);
    APIConnectManager::Instance().LoadingAnimeEnd();
}

// The order of `kGroups` gives the numbers their meaning: 0 is USAGI, 2 is QUOB, 5 is VARRO. Any
// other number keeps the group set before, and the event is still sent.
void ItemShopEvent::BuyMascotSelected(int n) {
    using enum ShopMascotPick::MASCOT_TYPE;
    constexpr ShopMascotPick::MASCOT_TYPE kGroups[] = {USAGI, DOG, QUOB, CAT, POMUL, VARRO};
    if (n >= 0 && n < std::ssize(kGroups)) ShopMascotPick::type_mascot = kGroups[n];
    DispatchEvent(VelmorEvent::SHOP_MASCOT_PICK);
}

void ShopEventBack::start() {
    itemShopEventObj = Object::find("ItemShopEvent");
    // Needs a `Button` on the same object.
    object().get<Button>().onClick.add({this, &ShopEventBack::ShopEventBackScript});
}

void Coin::start() {
    // A text that was assigned beforehand wins over the object's own.
    if (!coinText) coinText = object().get<Text>();
}

// Written on every update, so a changed balance shows without a call from the purchase.
void Coin::update() { coinText->text = "X" + std::to_string(StatusKeeper::Coin); }

void buildItemShopEvent(Object& root) {
    auto& shops = root.add<ItemShopEvent>();
    for (const Shelf& shelf : kShelves) {
        if (shelf.templatePath) shops.*shelf.canvas = templates::get(shelf.templatePath);
    }
    Object& page = kit::page(root, "ITEM SHOP", {&shops, &ItemShopEvent::BackSceneButton});
    Object& wallet = kit::group(page, "Wallet", at::top(0, kWalletHeight));
    shops.titleText =
        kit::label(wallet, "Title", at::fill(kit::kMargin, 0, 460, 0), "", kit::kHeading.sized(28).left());
    // The diamond counter is 196 wide at the margin and the coin counter starts 212 from it, which
    // leaves 16 between them.
    addCoinDiaCounter(wallet, HaveCoinDia::HaveKind::COIN, at::midRight(kit::kMargin + 212, {226, 64}));
    addCoinDiaCounter(wallet, HaveCoinDia::HaveKind::DIA, at::midRight(kit::kMargin, {196, 64}));
    shops.canvasParent = kit::group(page, "Shops", at::fill(0, kWalletHeight, 0, 0));
}

}  // namespace app
