/*
 * Builds and runs two menu screens, the shop hub and the menu of item shops. Each build function
 * adds the screen's component first and then binds the buttons to its methods, which mostly just
 * dispatch an event and leave the change of scene to its handler. The item menu also leaves its
 * choice in the static `itemShopType`, which `ItemShopEvent` reads when it starts. The web shop is
 * the exception: it opens an address made for the current user.
 */
#include "app/dressup/shop/item_shop.h"

#include "app/backend/setting.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/kit/kit.h"
#include "app/frame/sound/sound_manager.h"
#include "app/frame/state/save_load_manager.h"
#include "app/frame/state/status_keeper.h"
#include "engine/assets/resources.h"
#include "platform/clock.h"
#include "platform/opener.h"
#include "platform/settings.h"

namespace app {
namespace {

// Shared by the three banners of the hub; the diamond banner of the item menu has its own height.
constexpr float kBannerHeight = 330;

/// One shop of the menu: a picture of what it sells beside its name and a line about it.
void addShopButton(Object& parent, std::string name, std::string_view symbolName, Color color, std::string caption,
                   std::string detail, Callback<> onClick) {
    Object& card = kit::card(parent, std::move(name), at::inColumn(150));
    // The disc starts at 24 and is 104 wide, so it ends at 128; the texts below start at 152,
    // which leaves a gap of 24. A change of the disc's size has to move both labels too.
    Object& disc = kit::panel(card, "Disc", at::midLeft(24, {104, 104}), {color, color}, kit::kPill);
    kit::icon(disc, "Icon", at::centre({64, 64}), symbolName, kit::kWhite);
    kit::label(card, "Title", at::fill(152, 28, 80, 70), std::move(caption), kit::kHeading.left());
    kit::label(card, "Detail", at::fill(152, 80, 80, 26), std::move(detail), kit::kSmall.left());
    kit::icon(card, "Arrow", at::midRight(28, {44, 44}), "chevron_right", kit::kSecondary);
    // The handler sits on the card itself rather than on the arrow.
    kit::addButton(card, std::move(onClick), kit::Click::MoveScene);
}

}  // namespace

// `buildShop` has to set the clip before this runs.
void Shop::start() {
    SoundManager::Instance().bgmKeep(SoundManager::TOP_MENU, bgm_TopMenu);
    DispatchEvent(VelmorEvent::SCENE_READY);
}

// Picks the page by `Setting::isStg` and adds the user to its query. For user 7, a page without
// "?" gets "?userid=7&t=…", and one that already ends in "?lang=ja" gets "&userid=7&t=…", so the
// address keeps a single query. The time is written from year to second as 14 digits without
// separators.
std::string Shop::webShopAddress() {
    const std::string page = settings().link(Setting::isStg ? "links.web_shop_staging" : "links.web_shop");
    const char* joint = page.find('?') == std::string::npos ? "?" : "&";
    return fmt::format("{}{}userid={}&t={}", page, joint, StatusKeeper::UserID,
                       platform::clock::format(platform::clock::now(), "%Y%m%d%H%M%S"));
}

void Shop::CD() {
    SoundEffecter::MoveScene();
    // The address is built anew for each tap, so its time is that of the tap.
    opener::open(webShopAddress());
}

void ItemShop::start() {
    SoundManager::Instance().bgmKeep(SoundManager::TOP_MENU, bgm_TopMenu);
    // Used without a check: `buildItemShop` has to assign the column first.
    normalObj->setActive(true);
    changeFlag = false;
    DispatchEvent(VelmorEvent::SCENE_READY);
    PopUpManager::Instance().PopUpTutorialOnce("H62", SaveLoadManager::Instance().Tutorial_h62);
}

// The type is stored before the event goes out, because the scene that follows opens whatever
// `itemShopType` holds when it starts.
void ItemShop::go(ItemShopEvent::SceneType shop) {
    itemShopType = shop;
    DispatchEvent(VelmorEvent::ITEM_SHOP_EVENT);
}

void buildShop(Object& root) {
    auto& shop = root.add<Shop>();
    shop.bgm_TopMenu = resource<Clip>("Sounds/bgm_home");
    Object& page = kit::page(root, "SHOP", {&shop, &Shop::Return});
    Object& menu = kit::column(page, "Menu", at::fill(kit::kMargin), {.spacing = 24});
    kit::banner(menu, "Item", "アイテムショップ", "Shop/item", {&shop, &Shop::Item}, kBannerHeight);
    kit::banner(menu, "Web", "WEBショップ", "Shop/web", {&shop, &Shop::CD}, kBannerHeight);
    kit::banner(menu, "Music", "ミュージック", "Shop/music", {&shop, &Shop::Music}, kBannerHeight);
}

// The buttons cover DIAMOND, ROOM, ACCESSORIES, SS and EVENT. COIN and MASCOT have none here, so a
// screen that leads to those has to set `itemShopType` itself.
void buildItemShop(Object& root) {
    auto& menu = root.add<ItemShop>();
    menu.bgm_TopMenu = resource<Clip>("Sounds/bgm_home");
    Object& page = kit::page(root, "ITEM SHOP", {&menu, &ItemShop::ButtonBackScene});
    Object& column = kit::scrollColumn(page, "Menu", at::fill(), {.spacing = 22});
    menu.normalObj = column;
    kit::banner(column, "Dia", "ダイヤショップ", "Shop/dia", {&menu, &ItemShop::ButtonBuyDia}, 300);
    addShopButton(column, "Room", "chair", Color::hex(0x6fdca8), "ルームアイテム", "かべがみ・ポスター・家具",
                  {&menu, &ItemShop::ButtonBuyRoom});
    addShopButton(column, "Mascot", "checkroom", Color::hex(0xff8aa5), "アクセサリー・マスコット",
                  "ぼうしや服、新しいマスコット", {&menu, &ItemShop::ButtonBuyMascot});
    addShopButton(column, "SS", "forum", Color::hex(0xffb93d), "チャットストーリー", "カギつきのトークを読もう",
                  {&menu, &ItemShop::ButtonBuySS});
    addShopButton(column, "Event", "auto_stories", Color::hex(0xa883ee), "アドベンチャー", "カギつきの物語を読もう",
                  {&menu, &ItemShop::ButtonBuyEvent});
}

}  // namespace app
