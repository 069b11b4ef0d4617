/*
 * Turns a screen's events into scene changes: `EventJump` stores a target and a set-up callback by
 * event name, and `onEventJuimp` looks both up when the event is raised.
 */
#include "app/frame/events/velmor_behaviour.h"

#include "app/frame/scene/scene_controller.h"

namespace app {

void VelmorBehaviour::EventJump(std::string_view eventName, std::string_view sceneName, Callback<> callback,
                                bool keep) {
    if (closed()) return;
    flg = keep;
    dic.emplace(eventName, std::move(callback));
    dicScene.emplace(eventName, sceneName);
    logs::debug("eventName ={}", eventName);
    AddEventListener(eventName, {this, &VelmorBehaviour::onEventJuimp});
}

void VelmorBehaviour::onEventJuimp(Object&, const std::string& eventName) {
    // Has to come before the maps are cleared, as it reads from both.
    SceneController::Instance().Jump(dicScene.at(eventName), dic.at(eventName));
    if (flg) {
        logs::debug("OK");
        return;
    }
    dic.clear();
    dicScene.clear();
    DestroyListener();
}

void VelmorBehaviour::DestroyScene() {
    logs::debug("DestroyScene");
    DestroyListener();
}

}  // namespace app
