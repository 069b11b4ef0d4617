#pragma once

#include "engine/render/painter.h"

#include <vector>

namespace engine {

/// The painter's back end: gathers triangles in the pixels of one surface, and draws each run that shares a
/// `Material` with one call, using the simplest shader that serves it.
class Batcher {
public:
    struct Point {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        Vec4 color;
    };

    /// Whole pixels to draw within, and the rectangle whose corners are rounded by `radius`, if that is above 0.
    struct Clip {
        Rect pixels;
        Rect rounded;
        float radius = 0;

        bool operator==(const Clip&) const = default;
    };

    struct Material {
        /// Without a texture or `glyphs`, the points' colours alone are drawn.
        std::shared_ptr<Texture> texture;
        bool glyphs = false;
        bool minified = false;
        bool smoothed = false;
        bool blended = true;
        HueShift hueShift;
        Clip clip;

        bool operator==(const Material&) const = default;
    };

    /// Draws into `target`, or into the window when that is null. Positions count from the surface's lower left.
    Batcher(Texture* target, const Rect& viewport);

    /// Room for `count` points, three to a triangle, to be filled in at once.
    std::span<Point> add(const Material& material, size_t count);

    void clear(const Rect& pixels, Vec4 color);
    void flush();

private:
    struct Batch {
        Material material;
        size_t first;
        size_t count;
    };

    void bindSurface() const;
    void apply(const Material& material) const;

    Texture* target_;
    Rect viewport_;
    std::vector<Point> points_;
    std::vector<Batch> batches_;
};

}  // namespace engine
