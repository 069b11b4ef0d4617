#pragma once

#include "app/frame/events/velmor_behaviour.h"
#include "engine/ui/text.h"

namespace app {

/// The root of the scene that shows one shop: the canvas that `ItemShop::itemShopType` names, under the coin and
/// diamond counters "Coin/CoinText" and "Dia/DiaText".
///
/// The scene is ready as soon as it starts; each canvas keeps the loading guard up while its list loads.
class ItemShopEvent : public VelmorBehaviour {
public:
    enum class SceneType { COIN, DIAMOND, EVENT, SS, MASCOT, ROOM, ACCESSORIES };

    /// The canvas of each shop. Nothing selects `MASCOT`, whose canvas is empty.
    Template coinCanvas, DiaCanvas, eventCanvas, ssCanvas, mascotUpCanvas, roomCanvas, AccessoriesCanvas;
    /// Where the canvases go, and the name of the open one.
    Ref<Object> canvasParent;
    Ref<Text> titleText;
    /// The developer switch: with `DEBUG`, `sceneKind` is the shop that opens, and `debugCanvas` shows.
    Ref<Object> debugCanvas;
    bool DEBUG = false;
    SceneType sceneKind = SceneType::COIN;
    /// The canvas that is open.
    Ref<Object> obj;

    /// Back to the menu of shops, whichever screen led here.
    void BackSceneButton() { DispatchEvent(VelmorEvent::ITEM_SHOP); }
    /// For the canvases once their grids are built. Only the first "scene_ready" of a scene counts, so this changes
    /// nothing.
    void FadeIn() { DispatchEvent(VelmorEvent::SCENE_READY); }
    /// Replaces the open canvas by the diamond shop, without another scene change.
    void GoingBuyDia();
    /// For the accessory shop's six mascot buttons: on to the mascots of group `n`.
    void BuyMascotSelected(int n);

    /// The scene's root, while it is there.
    static ItemShopEvent* find();

private:
    void start() override;
    void open(SceneType type);
};

/// A back button inside a canvas.
class ShopEventBack : public Component {
public:
    Ref<Object> itemShopEventObj;

    void ShopEventBackScript() { itemShopEventObj->get<ItemShopEvent>().BackSceneButton(); }

private:
    void start() override;
};

/// A label that always shows "X" and the user's coins.
class Coin : public Component {
public:
    Ref<Text> coinText;

private:
    void start() override;
    void update() override;
};

/// A screen root whose return raises "item_end", which leads nowhere.
class Item : public VelmorBehaviour {
public:
    void Return() { DispatchEvent(VelmorEvent::ITEM_END); }
};

void buildItemShopEvent(Object& root);

}  // namespace app
