/*
 * Sizes and places objects in one pass over the live layouts, deepest first, so that an outer
 * layout reads lengths its inner ones have already settled. Each `arrange` pins its children's
 * anchors or adjusts its own object's `sizeDelta`, and works from the children that are active at
 * that moment.
 */
#include "engine/ui/layout.h"

#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

int depthOf(const Object& object) { return object.parent() ? 1 + depthOf(*object.parent()) : 0; }

void arrangeAll() {
    auto layouts = Layout::allLive();
    std::ranges::stable_sort(layouts, std::greater{}, [](const Layout* layout) { return depthOf(layout->object()); });
    for (Layout* layout : layouts) layout->arrange();
}

std::vector<Object*> placedChildren(const Object& object) {
    auto children = object.children();
    std::erase_if(children, [](const Object* child) { return !child->active() || child->doomed(); });
    return children;
}

// Works on the difference because `sizeDelta` is not the size itself when the anchors are apart:
// at size 100 with a delta of -20, a length of 150 makes the delta 30.
void setLength(Object& object, int axis, float length) { object.sizeDelta[axis] += length - object.size()[axis]; }

}  // namespace

Layout::Layout() { world::addSystem(world::Phase::Layout, arrangeAll); }

void Stack::arrange() {
    const auto children = placedChildren(object());
    // Serves as the index of the axis and also as the anchor: 0 is x and the left edge, 1 is y and
    // the top edge.
    const int along = axis == Axis::Horizontal ? 0 : 1;
    // The cast keeps the count signed; with no children an unsigned 0 - 1 would wrap round to a
    // huge number.
    const float gaps = paddingStart + paddingEnd + spacing * std::max(0, static_cast<int>(children.size()) - 1);

    float total = gaps;
    for (Object* child : children) {
        // With both anchors at one point, `sizeDelta` is the child's length, which the rest of the
        // method relies on.
        child->anchorMin[along] = child->anchorMax[along] = static_cast<float>(along);
        if (shareEqually) child->sizeDelta[along] = (object().size()[along] - gaps) / children.size();
        total += child->sizeDelta[along];
    }
    // Comes before the cursor is set, which reads the new size. Nothing is then left over, and
    // `alignment` has no effect.
    if (fitContent) setLength(object(), along, total);

    float cursor = paddingStart + (object().size()[along] - total) * alignment;
    for (Object* child : children) {
        const float length = child->sizeDelta[along];
        // The position is that of the pivot: a child 40 high with its pivot at 0.5 and the cursor
        // at 10 goes to -30.
        child->anchoredPosition[along] =
            axis == Axis::Horizontal ? cursor + length * child->pivot.x : -cursor - length * (1 - child->pivot.y);
        cursor += length + spacing;
    }
}

void Grid::arrange() {
    const Vec2 pitch = cell + spacing;
    // The lower left corner of the first cell, seen from the middle of the top edge: three columns
    // of 100 with gaps of 10 are 320 wide and begin at -160.
    const Vec2 firstCorner(-(columns * pitch.x - spacing.x) / 2, -padding - cell.y);
    int index = 0;
    for (Object* child : placedChildren(object())) {
        child->anchorMin = child->anchorMax = {0.5f, 1};
        child->sizeDelta = cell;
        // `columns` must be at least 1. Of three columns, index 4 falls in column 1 of row 1.
        child->anchoredPosition = firstCorner + Vec2(index % columns, -(index / columns)) * pitch + cell * child->pivot;
        ++index;
    }
    // Rounds up, so 7 children in 3 columns take 3 rows.
    const int rows = (index + columns - 1) / columns;
    if (fitContent) setLength(object(), 1, 2 * padding + std::max(0.f, rows * pitch.y - spacing.y));
}

void FitTextHeight::arrange() { setLength(object(), 1, std::max(minHeight, object().get<Text>().preferredHeight())); }

}  // namespace engine
