#include "engine/ui/wheel_picker.h"

#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Per step.
constexpr float kGlide = 0.22f;
/// How many items a flick that ends at a speed of one item a step carries on.
constexpr float kFlickReach = 6;

}  // namespace

void WheelPicker::scrollTo(int index) {
    target_ = clamped(index);
    velocity_ = 0;
}

void WheelPicker::jumpTo(int index) {
    scrollTo(index);
    position_ = static_cast<float>(target_);
    restedOn_ = target_;
    arrange();
}

float WheelPicker::inItems(Vec2 screenDelta) const {
    const Object& frame = *content->parent();
    return (frame.toLocal({screenDelta, 0}).y - frame.toLocal(Vec3(0)).y) / itemHeight;
}

bool WheelPicker::handles(PointerAction action) const {
    using enum PointerAction;
    return count() > 1 &&
           (action == BeginDrag || action == Drag || action == EndDrag || action == Scroll || action == Click);
}

void WheelPicker::onPointer(PointerAction action, const PointerData& event) {
    using enum PointerAction;
    if (action == Scroll) return scrollTo(target_ + (event.delta.y < 0 ? 1 : -1));
    if (action == Click) {
        // Items lie below the middle as the drum turns up, so a tap below it means a later item.
        const float fromMiddle = inItems(event.position - Vec2(content->parent()->worldRect().centre()));
        return scrollTo(static_cast<int>(std::round(position_ - fromMiddle)));
    }
    if (action == BeginDrag) dragging_ = true;
    if (action == Drag) {
        // Pushing the drum up brings the later items into the middle.
        const float step = inItems(event.delta);
        position_ = std::clamp(position_ + step, -0.5f, count() - 0.5f);
        velocity_ = step;
    }
    if (action == EndDrag) {
        dragging_ = false;
        target_ = clamped(static_cast<int>(std::round(position_ + velocity_ * kFlickReach)));
        velocity_ = 0;
    }
}

void WheelPicker::lateUpdate() {
    if (!content) return;
    if (!dragging_) {
        const float left = target_ - position_;
        position_ = std::abs(left) < 0.01f ? static_cast<float>(target_) : position_ + left * kGlide;
        if (position_ == target_ && restedOn_ != target_) {
            restedOn_ = target_;
            onSelect.emit(target_);
        }
    }
    arrange();
}

void WheelPicker::arrange() {
    if (!content) return;
    const auto items = content->children();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        Object& item = *items[i];
        const float away = i - position_;
        item.anchoredPosition = {0, -away * itemHeight};
        const float distance = std::min(std::abs(away), 3.f);
        item.localScale = Vec3(1 - 0.12f * distance, 1 - 0.12f * distance, 1);
        // Those far from the middle are hidden, so that only the few around it are drawn and touched.
        item.setActive(distance < 3);
        if (auto* group = item.tryGet<CanvasGroup>()) group->alpha = 1 - 0.32f * distance;
    }
}

}  // namespace engine
