/*
 * Turns touches along the track into a value, and turns the value back into anchors for the fill
 * and the handle. Both ways allow for the share of the track that the handle covers, so the handle
 * comes to rest centred under the finger.
 */
#include "engine/ui/slider.h"

namespace engine {

void Slider::setValue(float value) {
    value = std::clamp(value, minValue, maxValue);
    if (value == value_) return;
    value_ = value;
    onChange.emit(value);
}

bool Slider::handles(PointerAction action) const {
    return action == PointerAction::Drag || Selectable::handles(action);
}

void Slider::onAction(PointerAction action, const PointerData& event) {
    if (action == PointerAction::Up) onRelease.emit(value_);
    // A handle that fills the track leaves no way to travel, and a share of 1 would make the
    // division below one by zero.
    if ((action != PointerAction::Down && action != PointerAction::Drag) || handleShare() >= 1) return;

    const int along = static_cast<int>(axis);
    const Object& track = handle ? *handle->parent() : object();
    const float place = (track.toLocal({event.position, 0})[along] - track.rect().min[along]) / track.size()[along];
    // With a share of 0.2, a touch at 0.7 gives (0.7 - 0.1) / 0.8 = 0.75 of the range.
    setValue(glm::mix(minValue, maxValue, (place - handleShare() / 2) / (1 - handleShare())));
}

void Slider::lateUpdate() {
    const int along = static_cast<int>(axis);
    const float fraction = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
    if (fill) fill->anchorMax[along] = fraction;
    if (handle) {
        handle->anchorMin[along] = fraction * (1 - handleShare());
        handle->anchorMax[along] = handle->anchorMin[along] + handleShare();
    }
}

Scrollbar::Scrollbar() {
    axis = Axis::Vertical;
    setValue(1);
}

void Scrollbar::lateUpdate() {
    Slider::lateUpdate();
    if (handle) handle->setActive(size < 1);
}

}  // namespace engine
