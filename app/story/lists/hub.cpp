/*
 * Builds two story menus with the same pair of banners and turns presses into scene events. The
 * hub's banners lead to the story lists, while those of the older menu lead straight to a player.
 * In the older menu some presses pass through a helper component that forwards them to the scene's
 * root.
 */
#include "app/story/lists/hub.h"

#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/kit/kit.h"
#include "app/frame/sound/sound_manager.h"
#include "app/frame/state/save_load_manager.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

// Both menus share this layout; they differ in the callbacks they pass.
void addChoices(Object& page, Callback<> chat, Callback<> adventure) {
    constexpr float kHeight = 560;
    Object& menu = kit::column(page, "Menu", at::fill(kit::kMargin), {.spacing = kit::kMargin});
    kit::banner(menu, "Chat", "チャットストーリー", "Story/chat", std::move(chat), kHeight);
    kit::banner(menu, "Adventure", "アドベンチャー", "Story/adventure", std::move(adventure), kHeight);
}

}  // namespace

void BaseList::start() {
    SoundManager::Instance().bgmKeep(SoundManager::TOP_MENU, bgm_TopMenu);
    PopUpManager::Instance().PopUpTutorialOnce("H5", SaveLoadManager::Instance().Tutorial_h5);
    SceneReady();
}

void BaseList::MoveToSceneSSList() {
    SoundEffecter::MoveScene();
    DispatchEvent(VelmorEvent::STORY_SS_MENU);
}

void BaseList::MoveToSceneEventList() {
    SoundEffecter::MoveScene();
    DispatchEvent(VelmorEvent::STORY_EVENT_MENU);
}

void buildBaseList(Object& root) {
    auto& hub = root.add<BaseList>();
    hub.bgm_TopMenu = resource<Clip>("Sounds/bgm_home");
    addChoices(kit::page(root, "STORY", {&hub, &BaseList::BackHomeTraining}), {&hub, &BaseList::MoveToSceneSSList},
               {&hub, &BaseList::MoveToSceneEventList});
}

void buildSSMenu(Object& root) {
    auto& menu = root.add<SSMenu>();
    auto& buttons = root.addChild("SelectSS").add<SelectSS>();
    // Has to be set before a press, as both SelectSS handlers reach the SSMenu on the root through
    // it.
    buttons.SSMenu_ = root;
    addChoices(kit::page(root, "STORY MENU", {&buttons, &SelectSS::BackHome}), {&menu, &SSMenu::MoveToSceneSS},
               {&buttons, &SelectSS::SelectedSS});
}

}  // namespace app
