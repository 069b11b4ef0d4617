#pragma once

#include "app/dressup/shop/item_purchase.h"
#include "app/frame/events/velmor_behaviour.h"
#include "app/profile/pickers/mascot_grid.h"

namespace app {

/// The root of the mascot shop: the mascots of the group that the accessory shop chose, with those the user owns
/// marked, each bought with coins or diamonds.
class ShopMascotPick : public VelmorBehaviour {
public:
    enum class MASCOT_TYPE { USAGI, DOG, CAT, QUOB, POMUL, VARRO, NULL_ };

    static inline MASCOT_TYPE type_mascot = MASCOT_TYPE::USAGI;

    Ref<Object> _mascotbuttons, _maincontroller;

    /// Back to the accessory shop, which loads its list again.
    void MoveToSceneShopListMascot() { DispatchEvent(VelmorEvent::ITEM_SHOP_EVENT); }
    /// On to the diamond shop.
    void MoveToSeceneBuyDia();

private:
    void start() override { startRoutine(waitForGrid()); }
    Routine waitForGrid();
};

/// Builds every group's icons. An icon's `objectNumber` is its mascot's number, which the shop sells it under.
class ShopMascotPick_init : public MascotPick_init {
public:
    /// Every icon has been made.
    bool allBuilt() const;

private:
    void onIconCreated(MascotPick_IconButtonController& icon) override;
};

/// On every icon: offers its mascot, and buys it.
class ShopMascotPick_ButtonFunction : public ItemPurchase {
public:
    void ButtonAction();
    void Yes() { CoinBuyPop(); }
    void No() { DiaBuyPop(); }

private:
    void start() override;
    Rules rules() const override { return {.refreshCounters = false}; }
    void bought() override;
    void toDiamondShop() override;
};

void buildShopMascotPick(Object& root);

}  // namespace app
