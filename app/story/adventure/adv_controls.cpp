/*
 * Animates the player's cursor, scrolls its log and opens its button menu. Each component keeps
 * its motion in a routine: the cursor's is stopped and started again, the log's coasting ends at
 * the next press, and the menu's is exchanged for the opposite slide after each run.
 */
#include "app/story/adventure/adv_controls.h"

#include "app/frame/components/motion.h"
#include "app/frame/sound/sound_manager.h"

namespace app {

void Cursor::awake() {
    _y = object().localPosition().y;
    _routine = bob();
}

void Cursor::StartAction() {
    object().setActive(true);
    startRoutine(_routine);
}

void Cursor::StoptAction() {
    stopRoutine(_routine);
    object().setActive(false);
}

Routine Cursor::bob() {
    constexpr float kReach = 5, kStepTime = 0.05f;
    while (true) {
        Vec3 position = object().localPosition();
        // One radian per step, so a full bob takes about 6.3 steps, or 0.31 s.
        position.y = _y + std::sin(static_cast<float>(++count)) * kReach;
        object().setLocalPosition(position);
        co_await seconds(kStepTime);
    }
}

void ScrollPanel::awake() {
    static constexpr float kWheelNotch = 110;
    _logObject = object().child("Log");
    startY = _logObject->localPosition().y;
    object()
        .get<EventTrigger>()
        .on(PointerAction::Down, {this, &ScrollPanel::Pressed})
        .on(PointerAction::BeginDrag, {this, &ScrollPanel::beginDrag})
        .on(PointerAction::Drag, {this, &ScrollPanel::drag})
        .on(PointerAction::EndDrag, {this, &ScrollPanel::endDrag})
        .on(PointerAction::Scroll, {this, [this](const PointerData& event) { moveBy(-event.delta.y * kWheelNotch); }});
}

void ScrollPanel::EndYSet(float EndY) {
    _logObject->setLocalPosition({0, startY, 0});
    this->EndY = EndY;
}

void ScrollPanel::drag(const PointerData& event) {
    moveBy(event.position.y - preY);
    preY = event.position.y;
}

void ScrollPanel::endDrag(const PointerData& event) {
    constexpr float kFriction = 0.5f;
    drag(event);
    // A mouse is let go a step after its last movement, which the event still carries.
    incInertia = event.delta.y;
    g = incInertia > 0 ? -kFriction : kFriction;
    switchRoutine(routine, coast());
}

Routine ScrollPanel::coast() {
    // Friction works against the movement until the sign turns: a release at 3 moves by 2.5, 2,
    // 1.5, 1, 0.5 and 0, and a release at 0 does not coast.
    for (incInertia += g; incInertia * g <= 0; incInertia += g) {
        moveBy(incInertia);
        co_await nextFrame();
    }
    incInertia = 0;
}

void ScrollPanel::moveBy(float step) {
    // A log that fits does not scroll, and `std::clamp` would get an upper bound below its lower
    // one. At a height of 1500 the text can travel 500.
    if (EndY <= kViewHeight) return;
    const float y = std::clamp(_logObject->localPosition().y + step, startY, startY + EndY - kViewHeight);
    _logObject->setLocalPosition({0, y, 0});
}

void Adv_MenuButtonController::prepare(bool opening) {
    _maincol = slide(opening);
    entry = {this, &Adv_MenuButtonController::MenuFunction};
    currentTrigger = object().add<EventTrigger>().on(PointerAction::Click, entry);
}

Routine Adv_MenuButtonController::slide(bool opening) {
    SoundEffecter::HeaderOpenButton();
    // Without a trigger, taps do nothing until `prepare` adds a new one.
    if (currentTrigger) currentTrigger->destroy();
    const std::array buttons{_buttonOne, _buttontwo, _buttonthree, _buttonfour};
    for (const auto& button : buttons) {
        opening ? button->setActive(true) : button->get<ButtonAnimation>().ReturnAnimtion();
    }
    co_await seconds(1);
    // Closing hides the buttons only now, after their return animation has had its second.
    for (const auto& button : buttons) button->setActive(opening);
    prepare(!opening);
}

}  // namespace app
