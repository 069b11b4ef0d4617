#pragma once

#include "app/frame/events/velmor_behaviour.h"
#include "engine/render/texture.h"

namespace app {

/// The root of the chat player.
class SS : public VelmorBehaviour {
public:
    /// The reward for reading this story to its end, if it has one.
    Sprite still;

    void BeginningScene() { DispatchEvent(VelmorEvent::SCENE_READY); }
    void BackHome() { DispatchEvent(VelmorEvent::STORY_SS_MENU); }
    /// This scene has no transition for the event, so nothing follows.
    void SSMenuEnd() { DispatchEvent(VelmorEvent::ADV); }
};

/// The reward, from when its object starts: a black-out, the still, a message after a touch, and a way back.
class StillPhaseController : public Component {
public:
    Ref<Object> blackout, still;

    /// Shows the back button.
    void OnClickButton();
    void OnBuckButton();

private:
    void start() override { switchRoutine(maincol, present()); }
    Routine present();

    Routine maincol;
};

void buildSS(Object& root);

}  // namespace app
