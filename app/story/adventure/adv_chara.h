#pragma once

#include "app/frame/events/event_dispatcher.h"
#include "engine/render/sprite_renderer.h"

namespace app {

/// One of the stage's three places: fades its character in and out and plays their short actions.
class AdvChara : public EventDispatcher {
public:
    static constexpr std::string_view kNobody = "None";

    /// The character that it last faded in.
    std::string CharaName{kNobody};
    Ref<SpriteRenderer> spriteRenderer;

    /// Both take half a second and end in `fadeEnd`. `kind` has no effect.
    void FadeIn(std::string_view kind = {});
    void FadeOut() { fade(1, 0); }
    void setFade(float alpha) { spriteRenderer->color.a = alpha; }
    /// Makes it opaque, also after a fade-out, and raises `FADE_END`.
    void fadeEnd();

    /// "pyon" jumps, "buru" shakes and "una" nods; anything else does nothing.
    void CharaAction(std::string_view action);
    /// Ends a jump or a shake and goes back to the place of rest.
    void ActionReset();

private:
    void start() override;
    void fade(float from, float to);
    Routine jump();
    Routine shake();
    void nod();
    void place(float x, float y) { object().setLocalPosition({x, y, object().localPosition().z}); }

    /// The place of rest.
    float _x = 0, _y = 0;
    Routine _routineAction;
    /// The jump's acceleration, velocity and height.
    float _a = 0, _v = 0, _posY = 0;
};

}  // namespace app
