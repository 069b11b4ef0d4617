#pragma once

#include "engine/ui/events.h"

namespace engine {

/// A drum of items that turns upright under the finger and always comes to rest with one item in the middle.
///
/// The items are the children of `content`, from the first at the top; the picker places them itself, one
/// `itemHeight` apart, and fades and shrinks those away from the middle. A drag turns it, a flick spins it on, a notch
/// of the wheel turns it one item, and a tap on an item turns it there.
class WheelPicker : public Component, public PointerHandler {
public:
    Ref<Object> content;
    float itemHeight = 80;
    /// Raised once the drum has come to rest on an item that it was not on before.
    Signal<int> onSelect;

    int count() const { return content ? content->childCount() : 0; }
    /// The item in the middle, or the one that the drum is turning to.
    int selected() const { return target_; }
    /// Turns there smoothly, to the nearest item that there is.
    void scrollTo(int index);
    /// Puts it there at once.
    void jumpTo(int index);
    /// Where the drum stands now, in items from the first.
    float position() const { return position_; }

    bool handles(PointerAction action) const override;
    bool declinesDrag(Vec2 moved) const override { return std::abs(moved.y) < std::abs(moved.x); }
    void onPointer(PointerAction action, const PointerData& event) override;

private:
    void start() override { arrange(); }
    void lateUpdate() override;
    void arrange();
    int clamped(int index) const { return std::clamp(index, 0, std::max(count() - 1, 0)); }
    /// A movement on the screen, in items.
    float inItems(Vec2 screenDelta) const;

    float position_ = 0;
    int target_ = 0;
    int restedOn_ = 0;
    /// The last step of a drag, in items.
    float velocity_ = 0;
    bool dragging_ = false;
};

}  // namespace engine
