/*
 * Builds the home screen and brings it to readiness through a chain of callbacks. `start` asks for
 * "home"; `getJson` makes the nine icons from the reply and begins loading the favourite talent's
 * pictures one after another: backdrop, talent, then each feature. After the last one
 * `SCENE_READY` goes out. An index into `kFeatures` ties everything together: the saved slots, the
 * icons, their pictures and the events that a tap sends. The tutorial and the login bonus run
 * beside this chain.
 */
#include "app/frame/home/top_menu.h"

#include "app/backend/api/api.h"
#include "app/backend/bundles/asset_bundle_load_manager.h"
#include "app/backend/cloud/fire_base_manager.h"
#include "app/frame/dialog/pop_up_button.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/header/header_system.h"
#include "app/frame/home/move_block.h"
#include "app/frame/kit/kit.h"
#include "app/profile/push/push_topics.h"
#include "app/tools/clock/clock.h"
#include "app/tools/clock/weather_forecast.h"
#include "engine/assets/resources.h"
#include "engine/physics/contact_box.h"
#include "engine/tween/tween.h"
#include "platform/opener.h"
#include "platform/settings.h"

namespace app {
namespace {

// What sets one feature apart. The member pointers let a single row name its badge in the reply,
// its slot in the saved data and its click handler.
struct Feature {
    const char* iconName;
    const char* caption;
    std::string picture;
    IconSettings TopMenuList::*badge;
    Saved<int> SaveLoadManager::*slot;
    void (TopMenu::*handler)();
    std::string_view event;
};

using List = TopMenuList;
using Saves = SaveLoadManager;
using Event = VelmorEvent;

// The order must match the indices in `TopMenu`: a click on the first icon calls `Uranai`, which
// opens `_URANI`, and `open` uses that number to come back to this table for the event.
const Feature kFeatures[kFeatureCount] = {
    {"lucky", "占い", "luckyicon", &List::lucky, &Saves::IconLucky, &TopMenu::Uranai, Event::URANAI},
    {"alarm", "アラーム", "alarmicon", &List::alarm, &Saves::IconAlarm, &TopMenu::Alarm, Event::ALARM},
    {"calender", "カレンダー", "calendaricon", &List::calender, &Saves::IconCalender, &TopMenu::Calender,
     Event::CALENDER},
    {"room", "ルーム", "roomicon", &List::room, &Saves::IconRoom, &TopMenu::Room, Event::ROOM},
    {"story", "ストーリー", "storyicon", &List::story, &Saves::IconStory, &TopMenu::SS, Event::SS_MENU},
    {"shop", "ショップ", "shopicon", &List::shop, &Saves::IconShop, &TopMenu::Shop, Event::CD},
    {"game", "パズル", "gameicon", &List::game, &Saves::IconGame, &TopMenu::Game, Event::GAME_HOME},
    {"camera", "カメラ", "cameraicon", &List::camera, &Saves::IconCamera, &TopMenu::CharaCamera, Event::CHARACAMERA},
    {"option", "設定", "optionicon", &List::option, &Saves::IconOption, &TopMenu::Option, Event::OPTION},
};

constexpr float kIconSize = 160;
/// How much of the screen the talent's sky takes, above the sheet of icons.
constexpr float kSkyHeight = 496;

// Shared by the icons and the animation, so that a position copied from an icon means the same
// place for the circle.
Place iconArea() { return at::centre({0, 0}, {0, -150}); }

void buildIcon(Object& icon) {
    icon.sizeDelta = Vec2(kIconSize);
    kit::addShadow(icon, 44);
    kit::addPicture(icon).raycastTarget = true;
    kit::label(icon, "Caption", at::topCentre(kIconSize + 14, {220, 44}), "", kit::kHeading.sized(28)).raycastTarget =
        true;
    kit::badge(icon);

    auto& block = icon.add<MoveBlock>();
    icon.add<EventTrigger>()
        .on(PointerAction::Down, {&block, &MoveBlock::Down})
        .on(PointerAction::Drag, {&block, &MoveBlock::Drag})
        .on(PointerAction::Up, {&block, &MoveBlock::EndDrag});
    // Under half the distance between slots, so that an icon that has just been traded is out of reach.
    auto& box = icon.add<ContactBox>();
    // Neighbouring columns are 227 apart, half of which is 113.5.
    box.size = Vec2(110);
    box.contactBegan.add({&block, &MoveBlock::onContact});
}

void buildClockAndWeather(Object& root) {
    const kit::Type type = kit::kTitle.left().onPicture();
    Object& corner = kit::group(root, "Clock", at::topLeft({42, 36}, {330, 250}));
    auto& clock = corner.add<Clock>();
    clock.ClockText = kit::label(corner, "Time", at::top(0, 120), "", type.sized(100));
    clock.dayText = kit::label(corner, "Day", at::top(118, 40), "", type.sized(28));

    Object& badge = kit::group(corner, "Weather", at::top(176, 60));
    auto& weather = badge.add<WeatherForecast>();
    weather.tempText = kit::label(badge, "Temperature", at::fill(72, 0, 0, 0), "", type.sized(34));
    for (auto [field, name] :
         {std::pair{&weather.sunny, "sunny"}, {&weather.rain, "rain"}, {&weather.cloudy, "cloudy"}}) {
        *field = kit::picture(badge, name, at::midLeft(0, {60, 60}), fmt::format("Weather/{}", name)).object();
        (*field)->setActive(false);
    }
}

void buildRoundButtons(Object& root, TopMenu& menu) {
    Object& buttons =
        kit::row(root, "Buttons", at::topLeft({36, kSkyHeight - 140}, {300, kit::kTouch}), {.spacing = 14});
    const Place disc = at::centre(Vec2(kit::kTouch));
    kit::roundButton(buttons, "Info", disc, "info", {&menu, &TopMenu::Info});
    kit::roundButton(buttons, "Web", disc, "public", {&menu, &TopMenu::Web});
    // Kept because its badge can be set only when the reply arrives, in `GiftCountIconSet`.
    menu.giftIcon = kit::roundButton(buttons, "Gift", disc, "redeem", {&menu, &TopMenu::Gift}).object();
    kit::badge(*menu.giftIcon);
}

}  // namespace

// The index is not checked and must lie between 0 and 8. Writing through the reference changes the
// saved slot itself.
Saved<int>& savedSlot(int feature) { return SaveLoadManager::Instance().*kFeatures[feature].slot; }

void TopMenu::start() {
    SoundManager::Instance().bgmKeep(SoundManager::TOP_MENU, bgm_TopMenu);
    const bool tutorial = showTutorial();
    // The subscriptions are made once: the flag is cleared after them, so the next visit skips
    // them.
    if (auto& newPush = SaveLoadManager::Instance().New_Push; newPush != 0) {
        Push_entry();
        newPush = 0;
    }
    // Filled before the request, because `getJson` places the icons by these slots.
    for (int index = 0; index < kFeatureCount; ++index) iconNumList.push_back(savedSlot(index));
    api::post("home", {this, &TopMenu::getJson});
    // When the tutorial is shown, it calls `LoginBonus` itself through the callback given in
    // `showTutorial`, so the two dialogs do not compete.
    if (!tutorial) LoginBonus();
}

void TopMenu::onDestroy() {
    // Touching the service now would bring it back to life while the app shuts down.
    if (PopUpManager::PopUpCanvas) PopUpManager::Instance().PopUpCloseOwn(object().scene());
}

bool TopMenu::showTutorial() {
    auto& dialogs = PopUpManager::Instance();
    if (!dialogs.PopUpTutorialOnce("H0", SaveLoadManager::Instance().Tutorial_h0, {}, {this, &TopMenu::LoginBonus}))
        return false;
    dialogs.TutorialObj->child("Button").get<PopUpButton>().test = PopUpButton::YES;
    return true;
}

// The list is cleared only after the dialog has been asked for, as the dialog is built from it.
// `bonusShown_` then lets `getJson` drop a bonus that is announced a second time.
void TopMenu::LoginBonus() {
    if (StatusKeeper::loginbonus.empty()) return;
    PopUpManager::Instance().PopUpClose();
    PopUpManager::Instance().PopUpLoginPresent();
    StatusKeeper::loginbonus.clear();
    bonusShown_ = true;
}

void TopMenu::Push_entry() {
    // On a first run every switch is on. A device whose account went elsewhere keeps its switches for the user who
    // starts anew on it, and so subscribes that user as they stand.
    const auto on = [](std::string_view key) { return SaveLoadManager::Instance().Push_date(key, "get") != 0; };
    // The master switch overrules all the others. Below it, each pair of a category and a series
    // that are both on makes one topic: two categories and three series give six subscriptions.
    if (!on(pushTopics::kMaster)) return;
    for (const auto category : pushTopics::info_list) {
        if (!on(category)) continue;
        for (const auto series : pushTopics::unit_list) {
            if (!on(series)) continue;
            const std::string topic = pushTopics::name(category, series);
            logs::debug("{}通知設定", topic);
            FireBaseManager::Instance().Subscribe(topic);
        }
    }
}

void TopMenu::getJson(const std::string& reply) {
    logs::debug("The home menu's reply has arrived");
    // A sign-in on the way has announced the same bonus again.
    if (bonusShown_) StatusKeeper::loginbonus.clear();
    // Read before the icons are made, since `IconName` takes their badges from it. The feature
    // pictures start loading later still, because `loadNextIcon` counts the icons that exist.
    iconOrderList = json::read<TopMenuList>(reply);
    for (int index = 0; index < kFeatureCount; ++index) CreateIcon(index, iconNumList[index]);
    GiftCountIconSet();
    loadFavouritePicture("homeBG_", {this, &TopMenu::onBackdrop});
    newsObj->GetCsvText(iconOrderList.news);
}

// `index` says which feature the icon stands for and `slot` where it is shown; after a drag the
// two differ. `iconList` therefore stays in the features' order, on which `open` and
// `MoveBlock::SaveIconNum` depend.
void TopMenu::CreateIcon(int index, int slot) {
    Object& icon = iconSample.instantiate(iconParentObj.get());
    icon.name = IconName(index + 1, icon);
    icon.get<MoveBlock>().Init(slot, object());
    icon.get<Image>().sprite = iconSpriteList[index];
    iconList.emplace_back(icon);
}

// Besides returning the name, this connects the click and sets the caption and the badge. `number`
// counts from 1, so feature 0 is asked for as 1. The returned name matters too:
// `showWaitingRequests` finds the settings' icon by it.
std::string TopMenu::IconName(int number, Object& icon) {
    if (number < 1 || number > kFeatureCount) {
        logs::error("error");
        return "error";
    }
    const Feature& feature = kFeatures[number - 1];
    icon.get<EventTrigger>().on(PointerAction::Click, {this, feature.handler});
    icon.child("Caption").get<Text>().text = feature.caption;
    kit::showBadge(icon, (iconOrderList.*feature.badge).update);
    return feature.iconName;
}

void TopMenu::GiftCountIconSet() { kit::showBadge(*giftIcon, iconOrderList.gift.update); }

void TopMenu::open(int index) {
    Object& icon = *iconList[index];
    // The release of a long press or a drag must not open the feature.
    if (icon.get<MoveBlock>().ClickOKFlag()) return;
    // The circle's parent has been inactive since the build, so the circle appears and grows only
    // from here on.
    _animation->setActive(true);
    Object& circle = _animation->child(0);
    circle.anchoredPosition = icon.anchoredPosition;
    // Copied from the icon at the time of the tap, so the circle shows the talent's picture if
    // that has replaced the default.
    circle.child(0).get<Image>().sprite = icon.get<Image>().sprite;
    SoundEffecter::MoveScene();
    DispatchEvent(kFeatures[index].event);
}

// Without a backdrop the default stays, and `FirebaseLoadingUiColor` is given `loadTalent` as its
// callback, so the chain goes on from there.
void TopMenu::onBackdrop(const Sprite& picture) {
    if (!picture) return AssetBundleLoadManager::Instance().FirebaseLoadingUiColor({this, &TopMenu::loadTalent});
    showFavouritePicture(_homebg->get<Image>(), picture);
    loadTalent();
}

void TopMenu::loadTalent() { loadFavouritePicture("hm_", {this, &TopMenu::onTalent}); }

void TopMenu::onTalent(const Sprite& picture) {
    showFavouritePicture(_talenticon->get<Image>(), picture);
    loadNextIcon();
}

// Loads one picture at a time, so `cnt` still names the right icon when the picture arrives. With
// nine icons it runs from 0 to 8, and at 9 the screen is announced as ready.
void TopMenu::loadNextIcon() {
    if (cnt >= _mainicon->childCount()) return DispatchEvent(VelmorEvent::SCENE_READY);
    loadFavouritePicture(kFeatures[cnt].picture + "_", {this, &TopMenu::onIcon});
}

// An empty picture leaves the default in place but still advances `cnt`; otherwise the same
// picture would be asked for again without end.
void TopMenu::onIcon(const Sprite& picture) {
    // Still in the features' order: see `buildTopMenu`.
    showFavouritePicture(_mainicon->child(cnt++).get<Image>(), picture);
    loadNextIcon();
}

void TopMenu::Info() {
    PopUpManager::Instance().PopUpInfo("aaa", "INFO");
    PopUpManager::Instance().whenDismissed({this, &TopMenu::showWaitingRequests});
}

// The settings' badge counts the friend requests, and those can be answered among the notices.
void TopMenu::showWaitingRequests() {
    // The new count goes into the stored reply as well as onto the badge, so that later readers of
    // `iconOrderList` see it too.
    iconOrderList.option.update = std::ssize(StatusKeeper::requestFriends);
    if (const auto icon = iconParentObj->findChild("option")) kit::showBadge(*icon, iconOrderList.option.update);
}

void TopMenu::Gift() {
    logs::debug("Gift");
    PopUpManager::Instance().PopUpGift();
}

void TopMenu::Web() {
    logs::debug("web");
    opener::open(settings().link("links.official_site"));
}

// `OutBack` overshoots its target, so the diameter passes 2500 for a moment before it settles
// there.
void TopMenu_TransitionAnimation::start() {
    tween::value(object(), 0, 2500, {this, &TopMenu_TransitionAnimation::setDiameter},
                 {.time = 1.3f, .ease = Ease::OutBack});
}

// Children added later lie over earlier ones, so the order here is the layering: sky, talent,
// clock and buttons, sheet, icons, and last the circle that has to cover them all. The icons
// themselves are not made here but in `getJson`.
void buildTopMenu(Object& root) {
    auto& menu = root.add<TopMenu>();
    menu.bgm_TopMenu = resource<Clip>("Sounds/bgm_home");
    Canvas::cover(root, kit::kOrderPage);

    Image& sky = kit::backdrop(root, "Home/homeBG");
    // Reaches below the top of the sheet by its corner radius, so that the sky and not a gap shows
    // behind the rounded corners.
    at::top(0, kSkyHeight + kit::kDialogRadius).applyTo(sky.object());
    kit::tint(sky);
    menu._homebg = sky.object();
    menu._talenticon = kit::picture(root, "Talent", at::topRight({-6, 14}, {420, 500}), "Home/hm").object();
    buildClockAndWeather(root);
    buildRoundButtons(root, menu);

    // Extends past the bottom by the same radius, which keeps the lower rounded corners out of
    // sight.
    kit::panel(root, "Sheet", at::fill(0, kSkyHeight, 0, -kit::kDialogRadius), kit::kPage, kit::kDialogRadius);
    menu.newsObj = buildNewsTicker(root, at::top(kSkyHeight + 22, 52, kit::kMargin));
    // One object under two names. As `iconParentObj` it holds the icons, and a drag brings the dragged one to its end
    // so that it lies over the rest. As `_mainicon` its children take the talent's pictures in the features' order,
    // which holds only while the order is that in which the icons were made: the pictures are all set before the
    // screen is ready, behind the guard, when no drag can have happened.
    Object& icons = kit::group(root, "Icons", iconArea());
    menu.iconParentObj = icons;
    menu._mainicon = icons;
    menu.iconSample = {"Icon", buildIcon};
    // In the features' order, because `CreateIcon` picks the default picture by index.
    for (const Feature& feature : kFeatures) menu.iconSpriteList.push_back(resource<Sprite>("Home/" + feature.picture));

    menu._animation = kit::group(root, "Animation", iconArea());
    menu._animation->setActive(false);
    // The corner radius is far larger than the panel needs, so it stays round at every size it
    // grows through.
    Object& circle = kit::panel(*menu._animation, "Circle", at::centre({0, 0}), kit::kAccentSoft, 2 * kScreenHeight);
    circle.add<TopMenu_TransitionAnimation>();
    kit::picture(circle, "Icon", at::centre(Vec2(kIconSize)));
}

}  // namespace app
