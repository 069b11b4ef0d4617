/*
 * Keeps one focus for the whole program and turns pointer actions into a pressed look, a change of
 * focus and the `onAction` of the derived control. `select` first takes the focus from its holder,
 * whose `onDeselect` runs before the new one is set. `Down` moves the focus, while buttons and
 * toggles act on `Click`.
 */
#include "engine/ui/selectable.h"

#include <glm/gtc/matrix_transform.hpp>
#include <utility>

namespace engine {
namespace {

Ref<Selectable> focus;

}  // namespace

bool Selectable::usable() const {
    for (const Object* above = &object(); above; above = above->parent()) {
        // One group that is not interactable, at any height, is enough; a nearer group cannot turn
        // its contents back on.
        if (const auto* group = above->tryGet<CanvasGroup>(); group && !group->interactable) return false;
    }
    return interactable;
}

Selectable* Selectable::selected() { return focus.get(); }

void Selectable::select() {
    if (focus && focus.get() != this) focus->deselect();
    focus = this;
}

void Selectable::deselect() {
    if (focus.get() != this) return;
    // Cleared before the hook runs, so a second `deselect` from within it returns at once and
    // `selected` is already null.
    focus = nullptr;
    onDeselect();
}

Selectable* Selectable::below() const {
    const Rect own = object().worldRect();
    Selectable* nearest = nullptr;
    float shortest = 0;
    for (Selectable* other : allLive()) {
        const Vec2 centre = other->object().worldRect().centre();
        const float distance = glm::distance(centre, own.centre());
        // A centre level with or above this object's lower edge is out, which rules out the object
        // itself too. The cheap tests come first, before the search for the press target.
        if (centre.y >= own.min.y || (nearest && distance >= shortest)) continue;
        // Passes over controls that are covered at their centre, since a press there would go to
        // something else.
        if (!other->usable() || events::pressTargetAt(centre) != &other->object()) continue;
        nearest = other;
        shortest = distance;
    }
    return nearest;
}

void Selectable::adjust(DrawState& state) const {
    if (!interactable) {
        state.tint = state.tint * disabledTint;
    } else if (pressed_) {
        state.tint = state.tint * pressedTint;
        const Vec3 centre(object().rect().centre(), 0);
        // Scales about the centre and not the origin: at a scale of 0.9, a corner 50 away from the
        // centre comes to 45.
        state.toScreen =
            glm::translate(glm::scale(glm::translate(state.toScreen, centre), Vec3(pressedScale)), -centre);
    }
}

bool Selectable::handles(PointerAction action) const {
    // True even while the control is not usable, so a press on a disabled button ends there and
    // does not go to a handler above it.
    return action == PointerAction::Down || action == PointerAction::Up || action == PointerAction::Click;
}

void Selectable::onPointer(PointerAction action, const PointerData& event) {
    // Comes before the check, or a control disabled during a press would go on looking pressed.
    if (action == PointerAction::Up) pressed_ = false;
    if (!usable()) return;
    if (action == PointerAction::Down) {
        pressed_ = true;
        select();
    }
    onAction(action, event);
}

void Selectable::onDisable() {
    // The `Up` may not reach a disabled object, so the press is ended here.
    pressed_ = false;
    deselect();
}

void Button::onAction(PointerAction action, const PointerData&) {
    if (action == PointerAction::Click) onClick.emit();
}

// Raises no `onChange`; only a click does.
void Toggle::setOn(bool on) {
    on_ = on;
    if (onMark) onMark->setActive(on);
    if (offMark) offMark->setActive(!on);
}

void Toggle::onAction(PointerAction action, const PointerData&) {
    if (action != PointerAction::Click) return;
    // Listeners are told after the state and the marks have changed.
    setOn(!on_);
    onChange.emit(on_);
}

}  // namespace engine
