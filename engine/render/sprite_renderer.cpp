/*
 * Sizes a sprite in units about its pivot, and paints it over exactly those bounds.
 */
#include "engine/render/sprite_renderer.h"

namespace engine {

Rect SpriteRenderer::bounds() const {
    const Vec2 size = sprite.size() / sprite.pixelsPerUnit;
    // 200 pixels at 100 per unit, pivot 0.25, run from -0.5 to 1.5.
    return {-size * sprite.pivot, size * (1.f - sprite.pivot)};
}

void SpriteRenderer::paint(Painter& painter) {
    if (!sprite) return;
    painter.setBlend(blend);
    painter.sprite(sprite, bounds(), color);
}

}  // namespace engine
