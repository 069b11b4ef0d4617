#pragma once

#include "engine/core/math.h"

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

namespace engine {

/// Compares what two frames draw, in order, and calls `changed(before, after)` for each pair of things that may draw
/// differently; either is null where the other frame has nothing in its place. Things alike at the start and at the end
/// are the same draws in the same order; between them, where the two frames drew as many things, each is compared
/// with the one in its place, and otherwise all of them count.
template <class T, class Same, class Changed>
void forEachChange(std::span<const T> before, std::span<const T> after, const Same& same, const Changed& changed) {
    const size_t shorter = std::min(before.size(), after.size());
    size_t head = 0;
    while (head < shorter && same(before[head], after[head])) ++head;
    size_t tail = 0;
    while (tail < shorter - head && same(before[before.size() - 1 - tail], after[after.size() - 1 - tail])) ++tail;
    const std::span<const T> old = before.subspan(head, before.size() - head - tail);
    const std::span<const T> now = after.subspan(head, after.size() - head - tail);
    for (size_t i = 0; i < std::max(old.size(), now.size()); ++i) {
        const T* was = i < old.size() ? &old[i] : nullptr;
        const T* is = i < now.size() ? &now[i] : nullptr;
        if (old.size() != now.size()) {
            if (was) changed(was, nullptr);
            if (is) changed(nullptr, is);
        } else if (!same(*was, *is)) {
            changed(was, is);
        }
    }
}

/// The whole pixels around a rectangle once `map` has taken it elsewhere, and `spare` more on each side.
inline Rect mappedAround(const glm::mat3& map, const Rect& rect, float spare) {
    Vec2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec2 mapped(map * Vec3(corner, 1));
        low = glm::min(low, mapped);
        high = glm::max(high, mapped);
    }
    return {glm::floor(low) - spare, glm::ceil(high) + spare};
}

/// Adds to `into` the parts of `piece` outside `hole`, as up to four disjoint rectangles.
inline void subtract(const Rect& piece, const Rect& hole, std::vector<Rect>& into) {
    const Rect common = piece.intersection(hole);
    if (common.empty()) {
        into.push_back(piece);
        return;
    }
    const Rect parts[] = {{piece.min, {piece.max.x, common.min.y}},
                          {{piece.min.x, common.max.y}, piece.max},
                          {{piece.min.x, common.min.y}, {common.min.x, common.max.y}},
                          {{common.max.x, common.min.y}, {piece.max.x, common.max.y}}};
    for (const Rect& part : parts) {
        if (!part.empty()) into.push_back(part);
    }
}

/// The same rectangles within `surface`, joined where they overlap so that no pixel lies in two: a pixel drawn twice
/// would be blended twice. Beyond `most` of them, the one that holds them all.
inline std::vector<Rect> disjointRects(std::vector<Rect> rects, const Rect& surface, size_t most = 24) {
    std::erase_if(rects, [&](Rect& rect) { return (rect = rect.intersection(surface)).empty(); });
    const auto join = [](const Rect& a, const Rect& b) { return Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)}; };
    if (rects.size() > most) {
        Rect all = rects[0];
        for (const Rect& rect : rects) all = join(all, rect);
        return {all};
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects.size() && !joined; ++i) {
            for (size_t j = i + 1; j < rects.size() && !joined; ++j) {
                if (!rects[i].overlaps(rects[j])) continue;
                rects[i] = join(rects[i], rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
            }
        }
    }
    return rects;
}

}  // namespace engine
