#include "app/devtests/leftover_screens.h"

namespace app::devtests {

void Top::start() {
    // Ready at once: the scene's guard would otherwise stay over the prompt, and nothing could be tapped.
    DispatchEvent(VelmorEvent::SCENE_READY);
    touchStart->setActive(false);
    routine = blinking();
    startRoutine(routine);
}

Routine Top::blinking() {
    for (;;) {
        blink = !blink;
        touchStart->setActive(blink);
        co_await seconds(kBlinkSeconds);
    }
}

void Top::TouchAction() {
    stopRoutine(routine);
    DispatchEvent(VelmorEvent::TOP_MENU);
}

void Top::onDestroy() {
    stopRoutine(routine);
    touchStart = {};
    DestroyListener();
}

void RoomCamera::start() {
    DispatchEvent(VelmorEvent::SCENE_READY);
    logs::info("RoomCameraに遷移");
}

void RoomCamera::BackHome() {
    logs::info("BackHome {}", listenerCount());
    DispatchEvent(VelmorEvent::TOP_MENU);
}

}  // namespace app::devtests
