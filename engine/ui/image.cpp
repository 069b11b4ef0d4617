/*
 * Paints a sprite, or a plain rectangle without one, in stages: the fit settles the target
 * rectangle and which part of the sprite shows, the fill settles how much of that appears, and the
 * painter draws the result. A partial radial fill builds its own triangles and leaves early, while
 * a straight fill draws the whole picture under a clip.
 */
#include "engine/ui/image.h"

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

Rect placed(const Rect& outer, Vec2 size, Vec2 pivot) {
    const Vec2 min = outer.min + (outer.size() - size) * pivot;
    return {min, min + size};
}

// `Radial` matches no case and comes back whole. An amount above 1 would make `missing` negative
// and grow the rectangle.
Rect filledPart(Rect rect, Image::Fill fill, float amount) {
    const Vec2 missing = rect.size() * (1 - amount);
    if (fill == Image::Fill::Left) rect.max.x -= missing.x;
    if (fill == Image::Fill::Right) rect.min.x += missing.x;
    if (fill == Image::Fill::Bottom) rect.max.y -= missing.y;
    if (fill == Image::Fill::Top) rect.min.y += missing.y;
    return rect;
}

void paintSector(Painter& painter, const Sprite& sprite, const Rect& rect, Gradient color, float amount) {
    const auto vertex = [&](Vec2 uv) {
        return Vertex{rect.min + uv * rect.size(), uv, mix(color.bottom, color.top, uv.y)};
    };
    const auto onEdge = [&](float turn) {
        const Vec2 direction(std::sin(turn * glm::two_pi<float>()), std::cos(turn * glm::two_pi<float>()));
        // Stretches the direction until it meets the edge of the square: an eighth of a turn,
        // about (0.71, 0.71), becomes uv (1, 1), the top right corner.
        return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Eighths, so that every corner of the rectangle is a corner of a triangle.
    std::vector<Vertex> vertices;
    // An amount of 0.3 gives three triangles, which end at 0.125, 0.25 and 0.3.
    for (float turn = 0; turn < amount; turn += 0.125f) {
        vertices.insert(vertices.end(), {vertex(Vec2(0.5f)), onEdge(turn), onEdge(std::min(turn + 0.125f, amount))});
    }
    painter.triangles(sprite, vertices);
}

}  // namespace

void Image::paint(Painter& painter, const Rect& bounds, Color tint) {
    if ((!sprite && hideWhenEmpty) || fillAmount <= 0 || bounds.empty() || !painter.visible(bounds)) return;

    Rect rect = bounds;
    Sprite shown = sprite;
    if (sprite && fit != Fit::Stretch) {
        const Vec2 scales = bounds.size() / sprite.size();
        if (fit == Fit::Contain) {
            rect = placed(bounds, sprite.size() * std::min(scales.x, scales.y), object().pivot);
        } else {
            // With bounds of 200 by 100 and a sprite of 100 by 100 the scales are 2 and 1, so 100
            // by 50 pixels are cut out and drawn at twice their size.
            const Vec2 pixels = bounds.size() / std::max(scales.x, scales.y);
            shown = sprite.part(placed({Vec2(0), sprite.size()}, pixels, object().pivot));
        }
    }

    const Gradient colors(shade.top * tint, shade.bottom * tint);
    if (fill == Fill::Radial && fillAmount < 1) return paintSector(painter, shown, rect, colors, fillAmount);

    const bool clipped = cornerRadius > 0 || fillAmount < 1;
    if (clipped) {
        const Mat4 toScreen = object().worldMatrix();
        // The clip is on the screen, so the radius has to take on the object's scale. The picture
        // keeps its full rectangle below, so half a fill shows half the picture and not a squeezed
        // one.
        painter.pushClip(transformed(filledPart(rect, fill, std::min(fillAmount, 1.f)), toScreen),
                         cornerRadius * glm::length(Vec2(toScreen[0])));
    }
    if (shown.border == Border{}) {
        painter.sprite(shown, rect, colors);
    } else {
        painter.nineSlice(shown, rect, colors, borderScale);
    }
    if (clipped) painter.popClip();
}

}  // namespace engine
