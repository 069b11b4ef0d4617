#pragma once

#include "app/frame/events/velmor_behaviour.h"
#include "engine/audio/audio.h"

namespace app {

/// The ways out that the hub and the older menu share.
class StoryMenu : public VelmorBehaviour {
public:
    void BackHomeTraining() { DispatchEvent(VelmorEvent::SS_MENU); }
    /// These two open a player on the story that was chosen last.
    void MoveToSceneSS() { DispatchEvent(VelmorEvent::SS); }
    void SSMenuEnd() { DispatchEvent(VelmorEvent::ADV); }
};

/// The root of the story hub, which leads to the two lists.
class BaseList : public StoryMenu {
public:
    Clip bgm_TopMenu;

    void MoveToSceneSSList();
    void MoveToSceneEventList();
    void SceneReady() { DispatchEvent(VelmorEvent::SCENE_READY); }

private:
    void start() override;
};

/// The root of the older menu, which leads straight to the players.
class SSMenu : public StoryMenu {
    void start() override { DispatchEvent(VelmorEvent::SCENE_READY); }
};

/// The buttons of the older menu.
class SelectSS : public Component {
public:
    /// The scene's root.
    Ref<Object> SSMenu_;

    void SelectedSS() { SSMenu_->get<SSMenu>().SSMenuEnd(); }
    void BackHome() { SSMenu_->get<SSMenu>().BackHomeTraining(); }
};

void buildBaseList(Object& root);
void buildSSMenu(Object& root);

}  // namespace app
