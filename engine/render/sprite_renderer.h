#pragma once

#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {

/// Shows a sprite in the world, with its pivot at the object's position. Without a sprite it shows nothing.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color;
    Blend blend = Blend::Normal;

    /// What the sprite covers, in the object's own space.
    Rect bounds() const;

    void paint(Painter& painter) override;
};

}  // namespace engine
