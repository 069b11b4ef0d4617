#pragma once

#include "engine/render/material.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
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

    /// Fills in all of a surface's points, placed in the world.
    using Placing = std::function<void(std::span<Point> points)>;

    /// Three indices to a triangle, clockwise as seen from its front. `scale` is that of the material's outline.
    ///
    /// The points are placed only as the picture is drawn, perhaps on a worker and at once with other surfaces' points:
    /// `place` may read only what nothing changes until then, and `indices` must last until then too.
    void add(const Material& material, size_t pointCount, Placing place, std::span<const uint32_t> indices,
             float scale = 1);

    /// Four corners in order round each shape, which is blended, unlit and seen from both sides.
    void addQuads(std::shared_ptr<Texture> texture, std::span<const Point> corners, bool additive = false);

    /// Replaces all of a render target with the picture, or only what lies `within` it, in its pixels: in those
    /// rectangles, which may overlap. Elsewhere it holds nothing of use.
    void drawInto(Texture& target, Color background, std::span<const Rect> within = {});

    /// What a stage drew into its target, kept to find what changed in the next frame.
    class Memory {
    public:
        /// Forgets, so that the next picture is drawn whole.
        void clear() { valid = false; }
        /// How many surfaces, counted from the first, the next picture may take from what was kept of them.
        size_t keptSurfaces() const { return backdrop.surfaces; }

    private:
        friend Stage;
        struct Surface;

        /// The first surfaces of the picture drawn alone, while they draw the same, over all of a render target
        /// of the target's size. A part that changed starts from its colour and depth, and only the surfaces after
        /// them are drawn again: in the room, what moves in front of the walls and the furniture, and not those.
        struct Backdrop {
            std::shared_ptr<Texture> picture;
            /// How many surfaces it holds, counted from the first; 0 while it holds nothing of use.
            size_t surfaces = 0;
            /// The queue of the surfaces drawn first when it was drawn.
            int queue = 0;
        };

        Mat4 worldToClip{0};
        Vec3 eye{0};
        Color background;
        /// The parts of the target drawn.
        std::vector<Rect> drawn;
        bool valid = false;
        std::vector<Surface> surfaces_;
        /// How many surfaces, counted from the first, drew of the first queue what they drew in the frame before:
        /// the same, or nothing either time.
        size_t still = 0;
        /// That of the surfaces drawn first.
        int firstQueue = Material::kBlendedQueue;
        Backdrop backdrop;
    };

    /// The same, but where `memory` holds what the target shows, only what differs from it is drawn again: nothing if
    /// nothing does. The target then knows which parts changed. `memory` comes to hold what it shows now.
    void drawChangesInto(Texture& target, Color background, Memory& memory, std::span<const Rect> within = {});

    /// The most pieces into which the surfaces are split to be gathered at once, on the workers and this thread; with 1
    /// this thread gathers them all. The picture is the same either way.
    size_t mostPieces = 7;

private:
    struct Corner {
        Vec4 clipPosition;
        Color color;
        Vec2 uv;
        float light;
    };

    struct Draw {
        Material material;
        size_t firstIndex = 0;
        size_t indexCount = 0;
        float distance = 0;
        /// The gatherer whose corners and indices these are.
        uint32_t gatherer = 0;
    };

    /// What a surface became once placed: what it looked like, the part of the picture that it covers, and what the
    /// gathering made of it, which serves again while it stays as it is.
    struct Placed {
        std::vector<Point> points;
        /// In pixels from the picture's centre; all of the picture for a surface that reaches behind the eye.
        Rect bounds;
        bool anywhere = false;
        std::vector<Corner> corners;
        /// Those of its draws and of its outline, counted from its first corner.
        std::vector<uint32_t> indices;
        std::vector<uint32_t> outlineIndices;
        /// Counted from its first index.
        std::vector<Draw> draws;
    };

    enum class Side { Front, Back, Both };

    /// What a renderer added, kept until the picture is drawn.
    struct Surface {
        Material material;
        size_t pointCount;
        Placing place;
        std::span<const uint32_t> indices;
        /// Those of a surface made here; then `indices` is left empty.
        std::vector<uint32_t> ownIndices;
        Side side;
        /// That of the material's outline.
        float scale;
    };

    /// Turns a run of surfaces into corners and triangles for the driver. Each piece of the gathering has its own, so
    /// that pieces can run at once on different threads.
    class Gatherer {
    public:
        explicit Gatherer(const Stage& stage) : stage_(&stage) {}

        /// With `placed`, it keeps there what the surface became. Where `before` holds points that lie where the
        /// surface's do now, what was gathered of them serves again, and is moved from there.
        void add(const Surface& surface, Placed* placed = nullptr, Placed* before = nullptr);
        /// Makes the outlines of all the surfaces, which are drawn alike, one draw.
        void finish();

    private:
        friend Stage;

        struct Projected {
            Vec4 clip;
            uint32_t corner;
            uint8_t beyond;
        };

        /// Takes what was gathered of the surface before; `placed_` holds its points.
        void reuse(Placed& before, Placed& placed);
        /// Keeps in `placed` what was gathered of the surface since the corner, index, draw and outline index given.
        void keep(Placed& placed, size_t corner, size_t index, size_t draw, size_t outlineIndex) const;
        /// Adds the corners of a triangle that is drawn to what the surface covers.
        void cover(std::initializer_list<Vec4> clips);
        void addDraw(const Material& material, std::span<const Point> points, std::span<const uint32_t> indices,
                     Side side);
        /// Adds to `into` the triangles that may be seen, and to `corners_` those of their corners not there yet.
        void addTriangles(const Material& material, std::span<const Point> points, std::span<const uint32_t> indices,
                          Side side, std::vector<uint32_t>& into);
        void addOutline(const Material& material, std::span<const Point> points, std::span<const uint32_t> indices,
                        float scale);
        void traceRim(uint32_t from, uint32_t segment, float width);
        bool straightEnough(size_t from, size_t to, float width) const;

        const Stage* stage_;
        std::vector<Point> placed_;
        /// Where the triangles of the surface being added lie, while that is wanted.
        Placed* covered_ = nullptr;
        std::vector<Corner> corners_;
        std::vector<uint32_t> indices_;
        std::vector<Draw> draws_;
        std::vector<uint32_t> outlineIndices_;
        Draw outlines_;
        // Reused from surface to surface.
        std::vector<Projected> projected_;
        std::vector<uint8_t> facing_;
        std::vector<size_t> rimTriangles_;
        /// Where the rim crosses an edge: its far end, the first of its two points in `bandPoints_`, where those two
        /// lie in the picture (in pixels from its centre), and the pieces of rim that meet there.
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

    void gatherAndSubmit();
    /// The first surface of each piece of the gathering, and the end of the last.
    std::vector<size_t> splitIntoPieces();
    bool drawnFirst(const Draw& draw) const;
    /// A piece's draws that can go to the driver as soon as it and those before it are gathered.
    const std::vector<Draw>& firstDraws(size_t piece);
    /// The draws that must wait until all are gathered, in order.
    const std::vector<Draw>& laterDraws();
    /// Gathers every surface, keeping in `placed` what each became, and returns the draws in the order in which
    /// `gatherAndSubmit` hands them over. Where `before` has one for a surface, it is offered to `Gatherer::add`.
    std::vector<Draw> gatherAll(std::vector<Placed>& placed, const std::vector<Placed*>& before);
    /// Sets the state in which surfaces are drawn into a target, within `within` but for what lies in `hidden`. There
    /// the target starts out as `backdrop`, a render target of its size, where one is given; else it is cleared.
    void bindTarget(Texture& target, Color background, const Rect& within, std::span<const Rect> hidden = {},
                    Texture* backdrop = nullptr);
    /// Keeps `memory`'s backdrop while the surfaces that it holds are still, and forgets it once they are not. When
    /// `drawing`, it draws it anew for more of them, where those were still in the frame before too (`stillBefore`).
    /// Returns how many of `draws` it holds.
    size_t updateBackdrop(Memory& memory, Texture& target, Color background, std::span<const Draw> draws,
                          size_t stillBefore, bool drawing);
    /// Hands the driver these draws, in order.
    void submit(std::span<const Draw> draws);

    Vec3 eye_;
    Quat orientation_;
    Mat4 worldToClip_;
    Vec2 halfPixels_;
    Vec3 toLight_;
    std::vector<Surface> surfaces_;
    std::vector<Gatherer> gatherers_;
    std::vector<Draw> draws_;
    /// The queue of the surfaces drawn first.
    int firstQueue_ = Material::kBlendedQueue;
    // What the driver was last told.
    const Gatherer* bound_ = nullptr;
    std::optional<Material> applied_;
    size_t sinceFlush_ = 0;
};

/// One surface as a stage drew it.
struct Stage::Memory::Surface {
    /// Without its texture, which `textureStamp` stands for.
    Material material;
    uint64_t textureStamp = 0;
    const uint32_t* indices = nullptr;
    size_t indexCount = 0;
    std::vector<uint32_t> ownIndices;
    Side side = Side::Front;
    float scale = 1;
    Placed placed;

    /// Whether both are drawn alike, wherever their points lie.
    bool sameSource(const Surface& other) const;
    /// Whether both are drawn alike, in the same place.
    bool operator==(const Surface& other) const;
    /// How many of its draws go to the driver before those of all other queues, where `firstQueue` is drawn first.
    size_t drawsFirst(int firstQueue) const;
};

}  // namespace engine
