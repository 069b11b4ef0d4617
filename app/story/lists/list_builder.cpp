/*
 * Fills a scrolling list of stories from the server's answer. The screen's start wakes the
 * controller, which requests the list; the answer enables the builder, and that makes a button per
 * story. Each button places itself at the list's running bottom and then moves that bottom down.
 * The icons follow one at a time, each finished load starting the next.
 */
#include "app/story/lists/list_builder.h"

#include "app/backend/api/api.h"
#include "app/frame/board/board.h"
#include "app/frame/components/tint.h"
#include "app/frame/kit/kit.h"
#include "app/story/lists/list_scenes.h"

namespace app {

void BaseList_MainInit::start() {
    // Runs after the rest of this method, so the board is in place when the controller wakes.
    after(0, {this, [this] { _initController->setActive(true); }});
    const float height = _canvas->size().y;
    _uiboard->setOffsetMin({0, height});
    _uiboard->get<GUI_PositionController>().Bottom = height;
}

void BaseList_DataLists::start() {
    // A banner 200 high whose top is 100 below the board's (offsetMax y of -100) ends at 300, so
    // the first button begins at 315.
    _bannerBottomPosotion = _banner->sizeDelta.y - _banner->offsetMax().y;
    _sceneBottomPosotion = _bannerBottomPosotion + HABA;
}

void BaseList_DataLists::SetBottomPosition(float pos) {
    // A button 120 high at 315 moves the bottom to 450, where the next one begins.
    _sceneBottomPosotion += pos + HABA;
    _uiboard->get<GUI_PositionController>().SetPotision(-_sceneBottomPosotion);
}

void BaseList_LoadObjects::start() {
    dowlodingflag = true;
    _initEndflag = false;
    switchRoutine(_maincol, build());
}

void BaseList_LoadObjects::onDestroy() {
    if (Listicon) Listicon->destroy();
}

common::StoryKind BaseList_LoadObjects::kind() const {
    // Whatever is not "SS" counts as an adventure.
    return _scene == "SS" ? common::StoryKind::Chat : common::StoryKind::Adventure;
}

Routine BaseList_LoadObjects::build() {
    for (const sslist& story : _storyLists.sslist) addButton(story);
    if (ButtonList.empty()) kit::emptyNote(*Object::find("MainCanvas"), "Empty", "menu_book", "ストーリーは準備中です");
    // With no buttons this just sets `_initEndflag`.
    loadNextIcon();
    co_await nextFrame();
}

void BaseList_LoadObjects::addButton(const sslist& story) {
    using Bind = BaseList_ButtonFunction;
    const bool chat = kind() == common::StoryKind::Chat;

    Object& button = _listbutton.instantiate(&*Object::find("MainCanvas/UiBoard"));
    ButtonList.push_back(button);
    fillStoryRow(button, story.title, story.charas);
    button.child("Image").get<Image>().sprite = Listicon->get<Image>().sprite;
    button.get<BaseList_ListButtonInit>()._dataname = story.file;
    // A locked row offers the purchase on its inner "Button", while an open one plays from the
    // whole row and needs the story's id.
    if (story.lockkey) {
        (chat ? Bind::BuySS : Bind::BuyEvent)(button.child("Button"));
    } else {
        (chat ? Bind::PlaySS : Bind::PlayADV)(button, story.id);
    }
    button.child("Lock").setActive(story.lockkey);
    button.child("badge").setActive(story.star);
}

void BaseList_LoadObjects::loadNextIcon() {
    for (; cout2 < std::ssize(ButtonList); ++cout2, cout = 0) {
        const Object& icons = ButtonList[cout2]->child("Icons");
        // The icons in use come first, so the first inactive one ends the row. With 3 of 5 active,
        // icons 0 to 2 load and the next row begins at 0.
        if (cout >= icons.childCount() || !icons.child(cout).active()) continue;
        _nowobj = icons.child(cout);
        return loadPicture(castPicture(kind(), _nowobj->name), {this, &BaseList_LoadObjects::onIcon});
    }
    _initEndflag = true;
}

void BaseList_LoadObjects::onIcon(const Sprite& picture) {
    showCastPicture(*_nowobj, picture);
    ++cout;
    loadNextIcon();
}

void StoryListController::request(std::string_view name) { api::post(name, {this, &StoryListController::getJson}); }

void StoryListController::getJson(const std::string& text) {
    _storyLists = json::read<StoryLists>(text);
    auto& builder = object().get<BaseList_LoadObjects>();
    builder.setEnabled(true);
    // `build` goes through the builder's own list, so this has to be done before the builder's
    // start.
    handOver(builder);
}

void BaseList_ListButtonInit::start() {
    _maincontroller = Object::find("MainController");
    auto& layout = _maincontroller->get<BaseList_DataLists>();
    // Takes the current bottom before the next line moves it. The buttons therefore stack in the
    // order in which they start.
    object().anchoredPosition = {0, -layout._sceneBottomPosotion};
    layout.SetBottomPosition(object().size().y);
    UIHue::addHomeColor(object().child("Image"));
}

}  // namespace app
