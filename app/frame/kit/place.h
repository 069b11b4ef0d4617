#pragma once

#include "app/prelude.h"

namespace app {

/// Where a widget lies in its parent's rectangle; made by the functions of `at`.
struct Place {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0};
    Vec2 sizeDelta{0};

    Place movedBy(Vec2 offset) const { return {anchorMin, anchorMax, pivot, position + offset, sizeDelta}; }

    /// The same rectangle with another pivot.
    Place pivoted(Vec2 point) const {
        return {anchorMin, anchorMax, point, position + (point - pivot) * sizeDelta, sizeDelta};
    }

    void applyTo(Object& object) const {
        object.anchorMin = anchorMin;
        object.anchorMax = anchorMax;
        object.pivot = pivot;
        object.anchoredPosition = position;
        object.sizeDelta = sizeDelta;
    }
};

/// Distances are measured inward from the named edges, and the pivot lies on those edges.
namespace at {

inline Place fill(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, Vec2(0.5f), Vec2(left - right, bottom - top) / 2.f, -Vec2(left + right, top + bottom)};
}
inline Place fill(float margin = 0) { return fill(margin, margin, margin, margin); }

/// `offset` is to the right and upward.
inline Place centre(Vec2 size, Vec2 offset = {0, 0}) { return {.position = offset, .sizeDelta = size}; }

/// Bands from one side to the other, `margin` short of each.
inline Place top(float y, float height, float margin = 0) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {-2 * margin, height}};
}
inline Place bottom(float y, float height, float margin = 0) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, y}, {-2 * margin, height}};
}
inline Place left(float x, float width, float margin = 0) {
    return {{0, 0}, {0, 1}, {0, 0.5f}, {x, 0}, {width, -2 * margin}};
}
inline Place right(float x, float width, float margin = 0) {
    return {{1, 0}, {1, 1}, {1, 0.5f}, {-x, 0}, {width, -2 * margin}};
}

/// A band from the top with a margin of its own on each side.
inline Place top(float y, float height, float left, float right) {
    return top(y, height, (left + right) / 2).movedBy({(left - right) / 2, 0});
}

inline Place anchored(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, anchor, position, size}; }
inline Place topLeft(Vec2 inset, Vec2 size) { return anchored({0, 1}, {inset.x, -inset.y}, size); }
inline Place topRight(Vec2 inset, Vec2 size) { return anchored({1, 1}, -inset, size); }
inline Place bottomLeft(Vec2 inset, Vec2 size) { return anchored({0, 0}, inset, size); }
inline Place bottomRight(Vec2 inset, Vec2 size) { return anchored({1, 0}, {-inset.x, inset.y}, size); }
inline Place topCentre(float y, Vec2 size) { return anchored({0.5f, 1}, {0, -y}, size); }
inline Place bottomCentre(float y, Vec2 size) { return anchored({0.5f, 0}, {0, y}, size); }
inline Place midLeft(float x, Vec2 size) { return anchored({0, 0.5f}, {x, 0}, size); }
inline Place midRight(float x, Vec2 size) { return anchored({1, 0.5f}, {-x, 0}, size); }

/// For the children of a column and of a row, which place them along the line.
inline Place inColumn(float height, float margin = 0) { return top(0, height, margin); }
inline Place inRow(float width = 0) { return left(0, width); }

}  // namespace at
}  // namespace app
