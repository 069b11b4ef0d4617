/*
 * Builds the mascot shop's page and sells from it. The root waits until the icons exist, shows the
 * group held in the static `type_mascot`, and only then reports the scene ready. An icon gets its
 * mascot number as it is made; a tap passes that number to the purchase offer, whose outcome comes
 * back through `bought` or `toDiamondShop`.
 */
#include "app/dressup/shop/shop_mascot_pick.h"

#include "app/dressup/shop/item_grids.h"
#include "app/dressup/shop/item_shop.h"
#include "app/frame/kit/kit.h"
#include "app/profile/roster/talent_data_conveter.h"
#include "common/roster.h"

namespace app {

void ShopMascotPick::MoveToSeceneBuyDia() {
    // The type is written before the event, because the next scene picks its canvas from it.
    // `MoveToSceneShopListMascot` raises the same event but leaves the type alone, so it returns
    // to the shop that was named last.
    ItemShop::itemShopType = ItemShopEvent::SceneType::DIAMOND;
    DispatchEvent(VelmorEvent::ITEM_SHOP_EVENT);
}

Routine ShopMascotPick::waitForGrid() {
    using enum MASCOT_TYPE;
    co_await nextFrame();
    while (!_maincontroller->get<ShopMascotPick_init>().allBuilt()) co_await nextFrame();
    auto& groups = _mascotbuttons->get<MascotPick_MascotButtonsController>();
    switch (type_mascot) {
        case USAGI: groups.DispUsagiIcons(); break;
        case DOG: groups.DispDogiIcons(); break;
        case CAT: groups.DispCatIcons(); break;
        case QUOB: groups.DispQuobiIcons(); break;
        case POMUL: groups.DispPomulIcons(); break;
        case VARRO: groups.DispVarroIcons(); break;
        // No group is shown, but the scene still becomes ready.
        case NULL_: break;
    }
    logs::debug("initflag");
    DispatchEvent(VelmorEvent::SCENE_READY);
}

// The count must match exactly: `waitForGrid` keeps polling until there is one icon for each
// mascot owner.
bool ShopMascotPick_init::allBuilt() const { return _initEndflag && _nowobj.size() == common::mascotOwners().size(); }

void ShopMascotPick_init::onIconCreated(MascotPick_IconButtonController& icon) {
    const common::Talent* talent = common::talentByName(icon._tarentName);
    // A name without a talent gets number 0.
    icon.objectNumber = talent ? talent->mascotNumber : 0;
    icon.MascotShopBuyFlag(AccessoriesProcess::overallShopData.mascotlist);
}

void ShopMascotPick_ButtonFunction::start() {
    object().get<Button>().onClick.add({this, &ShopMascotPick_ButtonFunction::ButtonAction});
}

void ShopMascotPick_ButtonFunction::ButtonAction() {
    const auto& icon = object().get<MascotPick_IconButtonController>();
    // The prices are those of every mascot; the server charges them.
    const std::string text = TalentDataConveter::ConvertToMascotName(icon.nameOrNickname()) +
                             "を\nダイヤとコインのどちらで購入しますか？\n\nダイヤ：30個\nコイン：6000枚";
    offer(text, "bodytype", icon.objectNumber);
}

// Marks the icon in place, without loading the list again; the disabled button stops a second
// offer.
void ShopMascotPick_ButtonFunction::bought() {
    object().child("Image").setActive(true);
    object().get<Button>().interactable = false;
}

void ShopMascotPick_ButtonFunction::toDiamondShop() {
    if (const Ref<Object> root = Object::find("ShopMascotPick")) root->get<ShopMascotPick>().MoveToSeceneBuyDia();
}

void buildShopMascotPick(Object& root) {
    auto& pick = root.add<ShopMascotPick>();
    Object& body = kit::page(root, "MASCOT LIST", {});
    auto& switcher = kit::group(body, "MascotButtons").add<MascotPick_MascotButtonsController>();
    // `waitForGrid` follows this reference and `_maincontroller` without a check, so both must be
    // set here.
    pick._mascotbuttons = switcher.object();
    // The accessory shop chose the group, so back leads there at once, from a group as from the list.
    pick._maincontroller = buildMascotPicker(
        body, switcher, [](Object& icon) { icon.add<ShopMascotPick_ButtonFunction>(); },
        [](Object& controller) -> MascotPick_init& { return controller.add<ShopMascotPick_init>(); },
        {&pick, &ShopMascotPick::MoveToSceneShopListMascot});
}

}  // namespace app
