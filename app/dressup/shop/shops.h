#pragma once

namespace app {

/// The scenes "Shop", "ItemShop", "ItemShopEvent" and "ShopMascotPick", the shops' canvases and their dialogs.
void registerShops();

}  // namespace app
