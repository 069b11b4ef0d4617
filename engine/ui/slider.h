#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"

namespace engine {

/// A value chosen by pressing or dragging along a track; it grows to the right or upward.
class Slider : public Selectable {
public:
    Axis axis = Axis::Horizontal;
    float minValue = 0;
    float maxValue = 1;
    /// `handle` travels across its parent; `fill` spans its own parent from the start up to the value.
    Ref<Object> handle, fill;

    /// Raised whenever the value changes, also through `setValue`.
    Signal<float> onChange;
    /// Raised when the user lets go.
    Signal<float> onRelease;

    float value() const { return value_; }
    void setValue(float value);

    bool handles(PointerAction action) const override;

protected:
    /// How much of the track the handle takes up.
    virtual float handleShare() const { return 0; }
    void onAction(PointerAction action, const PointerData& event) override;
    void lateUpdate() override;

private:
    float value_ = 0;
};

/// The slider of a scroll view, from 0 at the bottom to 1 at the top. Its handle is as long as the share of the
/// content that shows, and is hidden when that is all of it.
class Scrollbar : public Slider {
public:
    Scrollbar();

    float size = 1;

private:
    float handleShare() const override { return size; }
    void lateUpdate() override;
};

}  // namespace engine
