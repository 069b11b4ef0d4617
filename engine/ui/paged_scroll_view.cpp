/*
 * Lets the content follow a drag and glide to a whole page afterwards. `onPointer` only moves the
 * content during a drag and otherwise just changes `page_`; `lateUpdate` does the gliding while no
 * drag is on, so `turnTo` can be called at any time.
 */
#include "engine/ui/paged_scroll_view.h"

namespace engine {
namespace {

/// The share of a page that a slow drag has to cover.
constexpr float kTurningShare = 0.2f;
constexpr float kResistancePastEnd = 0.35f;

// Per step.
constexpr float kFlickSpeed = 8;
constexpr float kGlide = 0.2f;

}  // namespace

// The inner maximum keeps the range valid when `MaxPage` is negative.
void PagedScrollView::turnTo(int page) { page_ = std::clamp(page, 0, std::max(MaxPage, 0)); }

float PagedScrollView::across(Vec2 screenDelta) const {
    const Object& frame = *content->parent();
    // Subtracting the converted origin leaves the scale and rotation of the frame but drops its
    // position, as a movement needs.
    return frame.toLocal({screenDelta, 0}).x - frame.toLocal(Vec3(0)).x;
}

bool PagedScrollView::handles(PointerAction action) const {
    using enum PointerAction;
    // With a single page nothing is handled, so a drag can go to a handler further up.
    return MaxPage > 0 && (action == BeginDrag || action == Drag || action == EndDrag || action == Scroll);
}

void PagedScrollView::onPointer(PointerAction action, const PointerData& event) {
    // Only the sign counts: a delta of (0, -3) turns one page on, as (0, -1) does.
    if (action == PointerAction::Scroll) turnTo(page_ + static_cast<int>(glm::sign(event.delta.x - event.delta.y)));

    const float pulled = across(event.position - event.pressPosition);
    if (action == PointerAction::Drag) {
        dragging_ = true;
        // A pull to the right leads past the end on page 0, a pull to the left on the last page.
        const bool pastEnd = page_ == (pulled > 0 ? 0 : MaxPage);
        const float shift = std::clamp(pulled, -pageWidth, pageWidth) * (pastEnd ? kResistancePastEnd : 1);
        // Set from the whole pull since the press rather than added up, so the resistance is not
        // applied twice. On page 0, a pull of 100 moves the content by 35.
        content->anchoredPosition.x = restingPlace() + shift;
    } else if (action == PointerAction::EndDrag) {
        dragging_ = false;
        // The product is positive only if the last movement went the same way as the pull; a flick
        // back does not count as one.
        const bool flicked = across(event.delta) * glm::sign(pulled) > kFlickSpeed;
        if (flicked || std::abs(pulled) > kTurningShare * pageWidth) turnTo(page_ + (pulled < 0 ? 1 : -1));
    }
}

void PagedScrollView::lateUpdate() {
    if (dragging_) return;
    // Brings the page back into range if `MaxPage` has become smaller since.
    turnTo(page_);
    float& x = content->anchoredPosition.x;
    const float left = restingPlace() - x;
    // Covers a fifth of the way each step, so 100 becomes 80 and then 64; the last unit is taken
    // at once, or it would never quite arrive.
    x = std::abs(left) < 1 ? restingPlace() : x + left * kGlide;
}

}  // namespace engine
