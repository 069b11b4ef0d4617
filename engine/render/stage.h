#pragma once

#include "engine/render/material.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

/// What a perspective camera sees in one frame: renderers add their surfaces, and it draws them with depth, light
/// and outlines.
///
/// Surfaces come already placed in the world. Those that face away or lie out of sight are dropped here, since a
/// software rasteriser pays for every triangle that it is handed.
class Stage {
public:
    struct Point {
        Vec3 position{0};
        /// Of length 1; only lit and outlined surfaces need it.
        Vec3 normal{0};
        /// From the texture's lower left.
        Vec2 uv{0};
        Color color;
    };

    Stage(Vec3 eye, Quat orientation, const Mat4& worldToClip);

    Vec3 eye() const { return eye_; }
    Quat orientation() const { return orientation_; }

    /// Three indices to a triangle, clockwise as seen from its front. `scale` is that of the material's outline.
    void add(const Material& material, std::span<const Point> points, std::span<const uint32_t> indices,
             float scale = 1);

    /// Four corners in order round each shape, which is blended, unlit and seen from both sides.
    void addQuads(std::shared_ptr<Texture> texture, std::span<const Point> corners, bool additive = false);

    /// Replaces all of a render target with the picture.
    void drawInto(Texture& target, Color background);

private:
    struct Corner {
        Vec4 clipPosition;
        Color color;
        Vec2 uv;
        float light;
    };

    struct Draw {
        Material material;
        size_t firstIndex;
        size_t indexCount;
        float distance;
    };

    enum class Side { Front, Back, Both };

    struct Projected {
        Vec4 clip;
        uint32_t corner;
        uint8_t beyond;
    };

    void addDraw(const Material& material, std::span<const Point> points, std::span<const uint32_t> indices, Side side);
    void addOutline(const Material& material, std::span<const Point> points, std::span<const uint32_t> indices,
                    float scale);
    void submit();

    Vec3 eye_;
    Quat orientation_;
    Mat4 worldToClip_;
    Vec3 toLight_;
    std::vector<Corner> corners_;
    std::vector<uint32_t> indices_;
    std::vector<Draw> draws_;
    // Reused from surface to surface.
    std::vector<Projected> projected_;
    std::vector<uint8_t> facing_;
    std::vector<size_t> rimTriangles_;
    /// Where the rim crosses an edge: its far end, and the first of its two points in `bandPoints_`.
    struct Crossing {
        uint32_t to;
        uint32_t point = 0;
    };
    /// The near end of each edge crossed, and its place in `band_`.
    std::vector<std::pair<uint32_t, uint32_t>> crossed_;
    std::vector<Crossing> band_;
    std::vector<Point> bandPoints_;
    std::vector<uint32_t> bandIndices_;
};

}  // namespace engine
