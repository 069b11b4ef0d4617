/*
 * Builds the roots of the two story lists and ties their rows to the server and the shop.
 * buildList makes what both lists share and returns an inactive controller, to which buildSSList
 * and buildEventList add the list controller of their own kind. PlaySS and PlayADV make a tap
 * store the row's data name and post the story's number; the event that follows is dispatched from
 * the reply's callback. BuySS and BuyEvent make a tap ask about the shop instead, and a yes
 * dispatches ITEM_SHOP_EVENT.
 */
#include "app/story/lists/list_scenes.h"

#include "app/backend/api/api.h"
#include "app/dressup/shop/item_shop.h"
#include "app/frame/board/board.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/kit/kit.h"
#include "app/frame/sound/sound_manager.h"
#include "app/story/chosen_story.h"
#include "app/story/lists/list_builder.h"

namespace app {
namespace {

using common::StoryKind;

// Called before the request is posted, so the name is already stored when the reply's callback
// dispatches its event.
void choose(const Object& button) {
    BaseList_LoadDataName::Instance().setString(button.get<BaseList_ListButtonInit>()._dataname);
}

// `button` is the whole row, while the click belongs to its child "Button". The listeners are
// added, not replaced, so a second call for the same row would run `open` twice for one tap.
void onTap(Object& button, std::function<void()> open) {
    auto& clicked = button.child("Button").get<Button>().onClick;
    clicked.add({&button, std::move(open)});
    clicked.add({&button, [] { SoundEffecter::MoveScene(); }});
}

// `target` must have a sibling "Lock", whose index gives the new place: with the lock at 4, the
// target goes to 3 and is drawn right below it.
void offerShop(Object& target, void (*yes)()) {
    constexpr Color kPressed = Color::hex(0xa5dcc0);
    target.get<Image>().color = Color::hex(0x323232, 120 / 255.f);
    // From behind the card's content to just under its lock, so that it dims all else.
    target.setSiblingIndex(target.parent()->child("Lock").siblingIndex() - 1);

    auto& button = target.get<Button>();
    button.pressedTint = kPressed.withAlpha(0);
    button.disabledTint = kPressed;
    const auto ask = [&target, yes] {
        PopUpManager::Instance().PopUpChoice("所持していません。アイテムショップに移動しますか？", "確認", {},
                                             {&target, yes}, {&target, &BaseList_ButtonFunction::buyNo});
    };
    button.onClick.add({&target, ask});
}

// BaseList_ListButtonInit holds the _dataname that choose() reads from the row at a tap.
void buildListButton(Object& button) {
    buildStoryRow(button);
    button.add<BaseList_ListButtonInit>();
}

/// Gives the "MainController", which still lacks its list controller.
Object& buildList(Object& root, StoryKind kind, Callback<> onBack) {
    const bool chat = kind == StoryKind::Chat;
    Object& canvas = kit::canvas(root, "MainCanvas");
    kit::backdrop(canvas);
    Object& board = buildBoard(canvas, "UiBoard");
    // The board's own rectangle is folded up against the top of the screen.
    board.get<TouchArea>().margin = kScreenHeight;
    const Place bannerPlace = at::top(kit::kHeaderHeight + 24, chat ? 300 : 470, kit::kMargin);
    Image& banner = kit::picture(board, "Banner", bannerPlace, chat ? "Story/chat_banner" : "Story/adventure");
    banner.fit = Image::Fit::Cover;
    banner.cornerRadius = kit::kRadius;
    kit::header(canvas, chat ? "CHAT STORY" : "ADVENTURE", std::move(onBack));

    Object& controller = root.addChild("MainController");
    // Inactive, with its loader disabled below, because the caller still has to add the list
    // controller. Nothing in this function switches either on; BaseList_MainInit receives the
    // controller.
    controller.setActive(false);
    auto& layout = controller.add<BaseList_DataLists>();
    layout._banner = banner.object();
    layout._uiboard = board;
    auto& builder = controller.add<BaseList_LoadObjects>();
    builder.setEnabled(false);
    builder._scene = chat ? "SS" : "ADV";
    builder._listbutton = {"ListButton", buildListButton};
    builder.Listicon = kit::picture(canvas, "Listicon", {}, storyTile(kind)).object();
    builder.Listicon->setActive(false);

    auto& init = root.add<BaseList_MainInit>();
    init._initController = controller;
    init._canvas = canvas;
    init._uiboard = board;
    return controller;
}

}  // namespace

Routine SSList::waitForIcons() {
    // Gives up a frame before the first look at the flag, then looks once per frame. The
    // controller must be set and carry its loader before this runs.
    do {
        co_await nextFrame();
    } while (!_maincontroller->get<BaseList_LoadObjects>()._initEndflag);
    DispatchEvent(VelmorEvent::SCENE_READY);
}

void SSList::MoveToSceneSS(Object& _obj, int ssid) {
    choose(_obj);
    api::post("ssread", TestSSReadJson{ssid}, {this, [this] { DispatchEvent(VelmorEvent::SS); }});
}

void EventList::MoveToSceneADV(Object& _obj, int advid) {
    choose(_obj);
    api::post("eventread", TestEventPaymentJson{advid}, {this, &EventList::SSMenuEnd});
}

void BaseList_ButtonFunction::PlaySS(Object& _obj, int ssid) {
    // The list is looked up by name at the tap, so an object "SSList" with that component must
    // exist then, not yet when the row is filled.
    onTap(_obj, [&_obj, ssid] { Object::find("SSList")->get<SSList>().MoveToSceneSS(_obj, ssid); });
}

void BaseList_ButtonFunction::PlayADV(Object& _obj, int advid) {
    onTap(_obj, [&_obj, advid] { Object::find("EventList")->get<EventList>().MoveToSceneADV(_obj, advid); });
}

void BaseList_ButtonFunction::BuySS(Object& _obj) { offerShop(_obj, buySSYes); }

void BaseList_ButtonFunction::BuyEvent(Object& _obj) { offerShop(_obj, buyEventYes); }

void BaseList_ButtonFunction::buySSYes() {
    // Both lists dispatch the same event, so this value alone tells them apart and has to be set
    // first.
    ItemShop::itemShopType = ItemShopEvent::SceneType::SS;
    Object::find("SSList")->get<SSList>().MoveShopSSList();
}

void BaseList_ButtonFunction::buyEventYes() {
    ItemShop::itemShopType = ItemShopEvent::SceneType::EVENT;
    Object::find("EventList")->get<EventList>().MoveToShopADVList();
}

void buildSSList(Object& root) {
    auto& list = root.add<SSList>();
    // Kept because waitForIcons polls the loader on it; EventList reports ready in start() and
    // needs no such reference.
    list._maincontroller = buildList(root, StoryKind::Chat, {&list, &SSList::MoveStoryList});
    list._maincontroller->add<BaseList_SSListController>();
}

void buildEventList(Object& root) {
    auto& list = root.add<EventList>();
    buildList(root, StoryKind::Adventure, {&list, &EventList::MoveStoryList}).add<BaseList_EventListController>();
}

}  // namespace app
