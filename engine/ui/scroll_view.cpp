/*
 * Keeps the scroll position in the content's own `anchoredPosition` and reads it back as an offset
 * that grows from 0 at the start on either axis. Drags may carry the offset past its ends, while
 * the wheel, the bar and `scrollTo` stay within them. `lateUpdate` coasts and springs back when no
 * drag is on, then writes the result to the scroll bar, whose own changes come back through
 * `onScrollbar`.
 */
#include "engine/ui/scroll_view.h"

#include "engine/input/input.h"

namespace engine {
namespace {

// All per step.
constexpr float kFriction = 0.95f;
constexpr float kFrictionPastEnd = 0.6f;
constexpr float kSpringBack = 0.2f;
constexpr float kStandstill = 0.2f;

constexpr float kResistancePastEnd = 0.35f;
constexpr float kWheelNotch = 110;
constexpr float kSmallestHandle = 0.08f;

}  // namespace

void ScrollView::setScrollbar(Scrollbar& scrollbar) {
    scrollbar_ = scrollbar;
    scrollbar.onChange.add({this, &ScrollView::onScrollbar});
}

float ScrollView::offset() const {
    // Scrolling on moves the content up, towards positive y, or left, towards negative x.
    return axis == Axis::Vertical ? content->anchoredPosition.y : -content->anchoredPosition.x;
}

void ScrollView::setOffset(float offset) {
    // The axis is used as an index, so `Horizontal` must stay 0 and `Vertical` 1.
    content->anchoredPosition[static_cast<int>(axis)] = axis == Axis::Vertical ? offset : -offset;
}

float ScrollView::maxOffset() const {
    // Content smaller than the viewport gives 0 and cannot be scrolled.
    return std::max(0.f, (content->size() - content->parent()->size())[static_cast<int>(axis)]);
}

void ScrollView::scrollTo(float offset) {
    velocity_ = 0;
    setOffset(std::clamp(offset, 0.f, maxOffset()));
}

// With a maximum of 500, an offset of 530 gives 30 and one of -20 gives -20; within the range it
// is exactly 0, which callers compare with.
float ScrollView::overshoot() const { return offset() - std::clamp(offset(), 0.f, maxOffset()); }

float ScrollView::toOffset(Vec2 screenDelta) const {
    const Vec3 local = object().toLocal({screenDelta, 0}) - object().toLocal(Vec3(0));
    return axis == Axis::Vertical ? local.y : -local.x;
}

bool ScrollView::handles(PointerAction action) const {
    using enum PointerAction;
    return action == BeginDrag || action == Drag || action == EndDrag || action == Scroll;
}

// Declines when less than half of the movement lies along the axis, which is more than 60 degrees
// off it if the view is not scaled.
bool ScrollView::declinesDrag(Vec2 moved) const { return std::abs(toOffset(moved)) < glm::length(moved) / 2; }

void ScrollView::onPointer(PointerAction action, const PointerData& event) {
    if (action == PointerAction::Scroll) {
        scrollTo(offset() + (event.delta.x - event.delta.y) * kWheelNotch);
    } else if (action == PointerAction::Drag) {
        dragging_ = true;
        // Past an end the content follows only about a third of the movement.
        setOffset(offset() + toOffset(event.delta) * (overshoot() == 0 ? 1 : kResistancePastEnd));
    } else if (action == PointerAction::EndDrag) {
        dragging_ = false;
        velocity_ = inertia ? toOffset(event.delta) : 0;
        // Raised last, so that a listener can read the new velocity or replace the coasting with
        // `scrollTo`.
        onDragEnd.emit();
    }
}

void ScrollView::onScrollbar(float value) {
    // The bar's value runs the other way: 1 is the start of the content and 0 its end.
    if (!movingScrollbar_) scrollTo((1 - value) * maxOffset());
}

void ScrollView::lateUpdate() {
    // A touch anywhere halts the coasting.
    if (input::pointerDown()) velocity_ = 0;
    if (!dragging_) {
        const float past = overshoot();
        velocity_ *= past == 0 ? kFriction : kFrictionPastEnd;
        if (std::abs(velocity_) < kStandstill) velocity_ = 0;
        // An overshoot of 30 shrinks by 6 in a step, to 24, if there is no velocity; below 1 it is
        // removed whole, so that the content lands exactly on the end.
        setOffset(offset() + velocity_ - past * (std::abs(past) < 1 ? 1 : kSpringBack));
    }
    if (!scrollbar_) return;

    const float range = maxOffset();
    const float shown = content->parent()->size()[static_cast<int>(axis)];
    // Should `setValue` raise `onChange`, `scrollTo` would end the coasting and cut off the
    // overshoot; the flag holds it back.
    movingScrollbar_ = true;
    // A viewport of 400 with a range of 600 gives a handle of 0.4. With a range of 9600 it would
    // be 0.04 and is raised to 0.08.
    scrollbar_->size = range > 0 ? std::max(kSmallestHandle, shown / (shown + range)) : 1;
    scrollbar_->setValue(range > 0 ? 1 - offset() / range : 1);
    movingScrollbar_ = false;
}

}  // namespace engine
