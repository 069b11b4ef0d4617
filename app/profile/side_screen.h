#pragma once

#include "app/frame/events/velmor_behaviour.h"
#include "app/frame/scene/scene_controller.h"

namespace app {

/// The root of a screen that is ready at once, and that both the home menu and the puzzle home lead to.
class SideScreen : public VelmorBehaviour {
public:
    void BackTopMenu() { DispatchEvent(VelmorEvent::TOP_MENU); }
    void BackTopGameHome() { DispatchEvent(VelmorEvent::GAME_HOME); }
    /// To whichever of the two the user came from.
    void back() { SceneController::Instance().preScene == "GameHome" ? BackTopGameHome() : BackTopMenu(); }

    void SceneReady() { DispatchEvent(VelmorEvent::SCENE_READY); }

private:
    void start() override { SceneReady(); }
};

}  // namespace app
