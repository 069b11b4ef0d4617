#include "app/frame/scene/way_out.h"

#include "app/backend/api/api_connect_manager.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/scene/scene_controller.h"

namespace app {
namespace {

void afterDialog(void (SceneController::*step)()) {
    auto& switcher = SceneController::Instance();
    // Owned by the screen, so that it cannot hit the one after it.
    if (Object* screen = switcher.SecenRootObj.get()) {
        PopUpManager::Instance().whenDismissed({screen, [step] { (SceneController::Instance().*step)(); }});
    }
}

}  // namespace

void cannotBuildScreen(std::string_view text, std::string_view title) {
    APIConnectManager::Instance().GuardOff();
    PopUpManager::Instance().PopUpAlert(text, title);
    afterDialog(&SceneController::GoBack);
}

void recoverAfterDialog() { afterDialog(&SceneController::Recover); }

}  // namespace app
