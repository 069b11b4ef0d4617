#pragma once

#include "engine/ui/events.h"

namespace engine {

/// Moves `content` sideways and always lets it come to rest on a whole page. A swipe or a notch of the wheel turns one
/// page. The content hangs from its parent's left edge, with its pivot on that edge.
class PagedScrollView : public Component, public PointerHandler {
public:
    Ref<Object> content;
    /// In the units of the content's parent.
    float pageWidth = kScreenWidth;
    /// The last page; they count from 0. A single page does not move at all.
    int MaxPage = 0;

    /// The page that is shown, or that the content is on its way to.
    int page() const { return page_; }
    /// Glides there, or to the nearest page that there is.
    void turnTo(int page);

    bool handles(PointerAction action) const override;
    bool declinesDrag(Vec2 moved) const override { return std::abs(moved.x) < glm::length(moved) / 2; }
    void onPointer(PointerAction action, const PointerData& event) override;

private:
    void lateUpdate() override;
    void onDisable() override { dragging_ = false; }
    float restingPlace() const { return -page_ * pageWidth; }
    /// The sideways part of a movement on the screen, in the units of `pageWidth`.
    float across(Vec2 screenDelta) const;

    int page_ = 0;
    bool dragging_ = false;
};

}  // namespace engine
