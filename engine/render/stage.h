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

    /// `pixels` is the size of the picture, by which outlines are drawn no finer than can be seen.
    Stage(Vec3 eye, Quat orientation, const Mat4& worldToClip, Vec2 pixels);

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
    void traceRim(uint32_t from, uint32_t segment, float width);
    bool straightEnough(size_t from, size_t to, float width) const;
    void submit();

    Vec3 eye_;
    Quat orientation_;
    Mat4 worldToClip_;
    Vec2 halfPixels_;
    Vec3 toLight_;
    std::vector<Corner> corners_;
    std::vector<uint32_t> indices_;
    std::vector<Draw> draws_;
    // Reused from surface to surface.
    std::vector<Projected> projected_;
    std::vector<uint8_t> facing_;
    std::vector<size_t> rimTriangles_;
    /// Where the rim crosses an edge: its far end, the first of its two points in `bandPoints_`, where those two lie in
    /// the picture (in pixels from its centre), and the pieces of rim that meet there.
    struct Crossing {
        uint32_t to;
        uint32_t point = 0;
        Vec2 inner{0}, outer{0};
        uint32_t pieces[2] = {0, 0};
        /// 3 for a point where more than two pieces meet or that lies behind the eye: it is kept as it is.
        uint8_t meeting = 0;
    };
    /// The near end of each edge crossed, and its place in `band_`.
    std::vector<std::pair<uint32_t, uint32_t>> crossed_;
    std::vector<Crossing> band_;
    /// The rim within each triangle that it crosses, from one crossing to the other.
    std::vector<std::array<uint32_t, 2>> pieces_;
    std::vector<uint8_t> traced_;
    std::vector<uint32_t> chain_;
    std::vector<Point> bandPoints_;
    std::vector<uint32_t> bandIndices_;
};

}  // namespace engine
