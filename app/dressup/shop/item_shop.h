#pragma once

#include "app/dressup/shop/item_shop_event.h"

namespace app {

/// The root of the menu of shops.
class ItemShop : public VelmorBehaviour {
public:
    /// The shop that "item_shop_event" opens. The screen that leads there sets it first.
    static inline ItemShopEvent::SceneType itemShopType = ItemShopEvent::SceneType::COIN;
};

}  // namespace app
