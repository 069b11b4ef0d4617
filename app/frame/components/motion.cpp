/*
 * Moves, fades and blinks interface objects, mostly by handing a setter to a tween that calls it
 * with the changing value. The menu button is a cycle: entering it starts a routine that stops
 * listening, turns the button, slides the sub-buttons, and listens again with the direction
 * reversed.
 */
#include "app/frame/components/motion.h"

#include <cmath>

#include "engine/core/step_time.h"
#include "engine/tween/tween.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"

namespace app {

void ButtonAnimation::onEnable() {
    _animtime = 1;
    slide(_stratposition, _movex);
}

void ButtonAnimation::slide(float from, float to) {
    tween::value(object(), from, to, {this, &ButtonAnimation::setX}, {.time = _animtime, .ease = Ease::OutCubic});
}

void ButtonController::MenuFunction() { PhaseTransitioner(move(opensNext_)); }

void ButtonController::listen() {
    trigger_ = object().add<EventTrigger>().on(PointerAction::Enter, {this, &ButtonController::MenuFunction});
}

Routine ButtonController::move(bool opening) {
    // Without its trigger the button cannot start another phase in mid-turn; listen() puts a new
    // one on at the end.
    if (trigger_) trigger_->destroy();
    tween::rotateBy(object(), {0, 0, opening ? 90 : -90}, {.ease = Ease::OutBack});
    const std::array buttons{_buttonOne, _buttontwo};
    for (const auto& button : buttons)
        opening ? button->setActive(true) : button->get<ButtonAnimation>().ReturnAnimtion();

    // Matches the one second of the sub-buttons' slide, so on closing they are hidden after they
    // are back.
    co_await seconds(1);
    for (const auto& button : buttons) button->setActive(opening);
    opensNext_ = !opening;
    listen();
}

Routine FlashController::flash() {
    tween::value(object(), 1, _Alpha, {this, &FlashController::setAlpha}, {.time = _endTime, .ease = Ease::OutBack});
    co_await seconds(_endTime + 0.5f);
    object().get<Image>().color = Color::clear();
    object().setActive(false);
}

void FlashController::setAlpha(float alpha) { object().get<Image>().color = {_red, _green, _blue, alpha}; }

void Nudge::start(Component& owner, float firstStep) const {
    Object& object = owner.object();
    // The tween's value is added to the position, not assigned, so the steps pile up to the
    // distance that travel() computes.
    const auto shift = [&object](float step) { object.anchoredPosition.x += step; };
    tween::value(object, firstStep, 0, {&owner, shift}, {.time = time, .ease = ease});
}

float Nudge::travel() const {
    // The tween sets its value once a step, from the first step after it begins to the one in which it ends.
    const int steps = static_cast<int>(std::lround(time * Time::kStepsPerSecond));
    float length = 0;
    // Adds up what start() would add for a first step of 1. With two steps and a linear ease that
    // is 0.5 + 0 = 0.5. An ease that overshoots 1 gives negative terms, which carry the object
    // back a little.
    for (int step = 1; step <= steps; ++step) length += 1 - eased(ease, static_cast<float>(step) / steps);
    return length;
}

void Blink::update() {
    constexpr float kRounding = 1e-4f;
    timeElapsed += Time::delta();
    // Summed frame times can fall a hair short of the limit; the margin keeps the switch from
    // coming a frame late.
    if (timeElapsed + kRounding < timeOut) return;
    timeElapsed = 0;
    blink = !blink;
    object().child("Effect").setActive(blink);
}

}  // namespace app
