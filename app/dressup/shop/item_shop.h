#pragma once

#include "app/dressup/shop/item_shop_event.h"
#include "engine/audio/audio.h"

namespace app {

/// The menu of shops. Each button says which shop the next scene opens.
class ItemShop : public VelmorBehaviour {
public:
    /// The shop that "item_shop_event" opens. The screen that leads there sets it first; it outlives the scenes.
    static inline ItemShopEvent::SceneType itemShopType = ItemShopEvent::SceneType::COIN;

    Ref<Object> normalObj;
    /// Read by nothing.
    bool changeFlag = false;
    Clip bgm_TopMenu;

    void ButtonBuyDia() { go(ItemShopEvent::SceneType::DIAMOND); }
    void ButtonBuyRoom() { go(ItemShopEvent::SceneType::ROOM); }
    void ButtonBuyEvent() { go(ItemShopEvent::SceneType::EVENT); }
    void ButtonBuySS() { go(ItemShopEvent::SceneType::SS); }
    void ButtonBuyMascot() { go(ItemShopEvent::SceneType::ACCESSORIES); }
    /// Back to the shop hub.
    void ButtonBackScene() { DispatchEvent(VelmorEvent::CD); }

private:
    void start() override;
    void go(ItemShopEvent::SceneType shop);
};

/// The shop hub: the item shop, the web shop and the music catalogue.
class Shop : public VelmorBehaviour {
public:
    Clip bgm_TopMenu;

    void Item() { DispatchEvent(VelmorEvent::ITEM_SHOP); }
    void Return() { DispatchEvent(VelmorEvent::SHOP_END); }
    /// Opens the web shop in the browser, with the user's id and the time.
    void CD();
    /// The music catalogue.
    void Music() { DispatchEvent(VelmorEvent::CD_SHOP); }

    /// The web shop's address for this user now.
    static std::string webShopAddress();

private:
    void start() override;
};

void buildShop(Object& root);
void buildItemShop(Object& root);

}  // namespace app
