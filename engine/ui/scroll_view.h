#pragma once

#include "engine/ui/slider.h"

namespace engine {

/// Moves `content` within its parent, the viewport, by drag, flick, wheel and scroll bar. The content hangs from the
/// viewport's top or left edge, with its pivot on that edge.
class ScrollView : public Component, public PointerHandler {
public:
    Ref<Object> content;
    Axis axis = Axis::Vertical;
    /// Whether it coasts on after a flick.
    bool inertia = true;
    Signal<> onDragEnd;

    void setScrollbar(Scrollbar& scrollbar);

    /// How far the content has moved from its start, and how far it can.
    float offset() const;
    float maxOffset() const;
    /// Moves there at once and stops.
    void scrollTo(float offset);

    bool dragging() const { return dragging_; }
    /// Units of offset to the step.
    float velocity() const { return velocity_; }

    bool handles(PointerAction action) const override;
    bool declinesDrag(Vec2 moved) const override;
    void onPointer(PointerAction action, const PointerData& event) override;

private:
    void lateUpdate() override;
    void onDisable() override { dragging_ = false; }
    void setOffset(float offset);
    float overshoot() const;
    /// A movement on the screen as a change of offset.
    float toOffset(Vec2 screenDelta) const;
    void onScrollbar(float value);

    Ref<Scrollbar> scrollbar_;
    float velocity_ = 0;
    bool dragging_ = false;
    bool movingScrollbar_ = false;
};

}  // namespace engine
