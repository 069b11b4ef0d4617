#pragma once

#include "engine/render/glyph_atlas.h"
#include "engine/render/painter.h"

#include <optional>
#include <vector>

namespace engine {

struct DrawList;
struct Shown;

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
        /// The page of the glyph atlas that it samples.
        std::optional<GlyphPage> glyphs;
        bool minified = false;
        bool smoothed = false;
        bool blended = true;
        HueShift hueShift;
        Clip clip;

        bool operator==(const Material&) const = default;
    };

    /// Draws into `target`, or into the window when that is null. Positions count from the surface's lower left.
    Batcher(Texture* target, const Rect& viewport);

    /// Gathers into `list` instead, which the batcher does not draw; its items' bounds are set on `flush`.
    Batcher(DrawList& list, const Rect& viewport);

    /// Draws what `list` holds, within `within` alone, onto this batcher's surface: all of each item, or only the
    /// pieces of it that `shown` says show. The list's pixels, `within` and the pieces count from the viewport's lower
    /// left.
    void draw(const DrawList& list, const Rect& within, const Shown* shown = nullptr);

    /// Room for `count` points, three to a triangle, to be filled in at once.
    std::span<Point> add(const Material& material, size_t count);

    void clear(const Rect& pixels, Vec4 color);
    void flush();

    /// While recording, has the last item's picture rendered only once the list is gathered.
    void renderLast(RenderPicture render);
    /// How many items it has recorded.
    size_t recorded() const;

    bool recording() const { return list_ != nullptr; }

private:
    struct Batch {
        Material material;
        size_t first;
        size_t count;
    };

    void bindSurface() const;
    void pointAt(const std::vector<Point>& points) const;
    /// Draws one item of `list` in each of `pieces` that lies within `within`, shifted by `shift`.
    void drawPieces(const DrawList& list, size_t item, std::span<const Rect> pieces, const Rect& within,
                    Vec2 shift) const;
    /// Readies the drawing of `material` within `within`, for points whose pixels the viewport places on the surface.
    /// The rounded clip is tested in those pixels too; the scissor, in the surface's, has `shift` added.
    void apply(const Material& material, const Rect& within, Vec2 shift) const;
    void clearNow(const Rect& pixels, Vec4 color) const;
    /// Sets the bounds of the items gathered since the last call.
    void finishItems();

    Texture* target_ = nullptr;
    DrawList* list_ = nullptr;
    size_t unfinished_ = 0;
    Rect viewport_;
    std::vector<Point> points_;
    std::vector<Batch> batches_;
};

/// What a surface is to show, kept to be drawn later, perhaps only in part, and to be compared with what it showed
/// before.
struct DrawList {
    struct Item {
        /// Whose texture is dropped once the item is drawn; `stamp` stands for it.
        Batcher::Material material;
        /// That of the texture, or of the glyph atlas's page; 0 for neither.
        uint64_t stamp = 0;
        size_t first = 0;
        size_t count = 0;
        /// With a colour, a clear of `bounds`, and no points.
        std::optional<Vec4> clearColor;
        /// The whole pixels that it may change.
        Rect bounds;
        /// For a picture that is rendered only once it is known which parts of it show: renders those. It runs, if
        /// at all, in the frame that gathered it, while what recorded it still lives.
        RenderPicture render;

        /// Whether drawing either changes the same pixels in the same way.
        bool looksLike(const Item& other, const DrawList& list, const DrawList& otherList) const;
        /// The same, but for what the texture, or the atlas, holds.
        bool drawnAs(const Item& other, const DrawList& list, const DrawList& otherList) const;
    };

    std::vector<Batcher::Point> points;
    std::vector<Item> items;

    /// Renders the pictures that wait for it, now that `shown` says where they show, and takes their new stamps; all
    /// of what shows when `whole`.
    void renderPictures(const Shown& shown, bool whole);

    /// The map from the surface's pixels to the texels of an item's texture, as its first triangle lays it out; none
    /// without a texture, or where it squeezes the texture or the triangle to a line.
    std::optional<glm::mat3> texelsOf(const Item& item) const;
};

/// Where each item of a draw list shows on a surface: within its bounds, less what later items cover with pixels of
/// their own (clears, and large opaque upright quads, which are drawn unblended).
struct Shown {
    /// The most pieces into which an item is cut; a cover that would cut it into more is passed over.
    static constexpr size_t kMostPieces = 8;

    /// For each item, its first piece and the end of its pieces; none for one that is hidden or off the surface.
    std::vector<std::pair<uint32_t, uint32_t>> ofItem;
    /// Disjoint within each item.
    std::vector<Rect> pieces;
    /// Whether an item shows all of its bounds on the surface, and so may be drawn as a whole.
    std::vector<bool> whole;

    Shown(const DrawList& list, const Rect& surface);

    std::span<const Rect> of(size_t item) const {
        return std::span(pieces).subspan(ofItem[item].first, ofItem[item].second - ofItem[item].first);
    }
};

}  // namespace engine
