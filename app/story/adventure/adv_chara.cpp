/*
 * Fades and moves one place on the stage. Both fades are a tween of the alpha that ends in
 * `FADE_END`, the event `Adv` waits for; jumps and shakes share `_routineAction`, so starting one
 * ends the other. `start` must have noted the place of rest before any of them runs.
 */
#include "app/story/adventure/adv_chara.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace app {

void AdvChara::start() {
    spriteRenderer = object().get<SpriteRenderer>();
    _x = object().localPosition().x;
    _y = object().localPosition().y;
}

void AdvChara::FadeIn(std::string_view) {
    setFade(0);
    fade(0, 1);
}

void AdvChara::fade(float from, float to) {
    tween::value(object(), from, to, {this, &AdvChara::setFade},
                 {.time = 0.5f, .ease = Ease::OutQuad, .done = {this, &AdvChara::fadeEnd}});
}

void AdvChara::fadeEnd() {
    setFade(1);
    DispatchEvent(VelmorEvent::FADE_END);
}

void AdvChara::CharaAction(std::string_view action) {
    if (action == "pyon") switchRoutine(_routineAction, jump());
    if (action == "buru") switchRoutine(_routineAction, shake());
    if (action == "una") nod();
}

void AdvChara::ActionReset() {
    stopRoutine(_routineAction);
    place(_x, _y);
}

Routine AdvChara::jump() {
    // Frame by frame, the height above rest goes 0.3, 0.5, 0.6, 0.6, 0.5, 0.3 and back to 0, where
    // the clamp ends the jump.
    _a = -0.1f;
    _v = 0.4f;
    _posY = _y;
    while (true) {
        _v += _a;
        _posY += _v;
        const bool landed = _posY < _y;
        if (landed) _posY = _y;
        place(object().localPosition().x, _posY);
        if (landed) co_return;
        co_await nextFrame();
    }
}

Routine AdvChara::shake() {
    constexpr int kFrames = 30;
    constexpr float kReach = 0.2f;
    for (int frame = 0; frame < kFrames; ++frame) {
        place(_x + Random::range(-kReach, kReach), object().localPosition().y);
        co_await nextFrame();
    }
    place(_x, object().localPosition().y);
}

// Runs as tweens outside `_routineAction`: 0.2 s down by one unit, then 0.2 s back up, and
// `ActionReset` does not stop it.
void AdvChara::nod() {
    static constexpr float kTime = 0.2f;
    static constexpr auto kSpace = tween::Space::World;
    const auto rise = [this] { tween::moveYTo(object(), _y, {.time = kTime, .ease = Ease::InQuad, .space = kSpace}); };
    tween::moveYTo(object(), _y - 1, {.time = kTime, .ease = Ease::OutQuad, .space = kSpace, .done = {this, rise}});
}

}  // namespace app
