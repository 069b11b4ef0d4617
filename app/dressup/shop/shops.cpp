/*
 * Ties the names of the shop scenes, canvases and dialogs to the functions that build them. A name
 * can be opened only once `registerShops` has run, and it must be spelled the same wherever it is
 * used.
 */
#include "app/dressup/shop/shops.h"

#include "app/dressup/shop/coin_dia_shops.h"
#include "app/dressup/shop/item_grids.h"
#include "app/dressup/shop/item_shop.h"
#include "app/dressup/shop/shop_mascot_pick.h"
#include "app/dressup/shop/story_shops.h"

namespace app {

void registerShops() {
    templates::define("ItemShop/CoinCanvas", buildCoinCanvas);
    templates::define("ItemShop/DiaCanvas", buildDiaCanvas);
    // Both story shops share one builder: true lists chat stories, false adventures.
    templates::define("ItemShop/SSCanvas", [](Object& canvas) { buildStoryShop(canvas, true); });
    templates::define("ItemShop/EventCanvas", [](Object& canvas) { buildStoryShop(canvas, false); });
    templates::define("ItemShop/RoomCanvas", buildRoomCanvas);
    templates::define("ItemShop/AccessoriesCanvas", buildAccessoriesCanvas);
    registerShopViews();
    templates::define("PopUp/AgeConfirmation", buildAgeConfirmation);

    scenes::define("Shop", buildShop);
    scenes::define("ItemShop", buildItemShop);
    scenes::define("ItemShopEvent", buildItemShopEvent);
    scenes::define("ShopMascotPick", buildShopMascotPick);
}

}  // namespace app
