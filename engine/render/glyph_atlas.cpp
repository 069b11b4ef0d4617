/*
 * Keeps rasterised glyphs in two square textures, one for coverage and one for colour, and tells
 * where each glyph lies. A lookup tries the stored slots first; on a miss it rasterises the shape,
 * finds it a place on a shelf and uploads its pixels. If the page has no room, the lookup returns
 * null and remembers that page, so that clearFull can empty it before the shape is asked for
 * again. The textures are created with the atlas, but get their storage when first bound.
 */
#include "engine/render/glyph_atlas.h"

#include "engine/render/gl.h"

namespace engine {
namespace {

constexpr int kCoverageSide = 2048;
/// Four bytes to the texel. Emoji are kept at no more than 72 pixels to the em, so that it holds some hundreds of them
/// with their shadows and outlines, more than a screen shows.
constexpr int kColourSide = 2048;

/// Shelves come in heights of this step, so that glyphs of about the same size share one.
constexpr int kShelfStep = 8;

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas()
    : pages_{Page{kCoverageSide, gl::createTexture(), Texture::newStamp(), {}},
             Page{kColourSide, gl::createTexture(), Texture::newStamp(), {}}} {}

void GlyphAtlas::makeRoom(GlyphPage kind) const {
    const Page& page = pages_[index(kind)];
    if (page.made) return;
    page.made = true;
    glBindTexture(GL_TEXTURE_2D, page.texture);
    if (kind == GlyphPage::Coverage) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.side, page.side, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        // Green, blue and alpha all read the red channel, so a sample gives the coverage in all
        // four, as a colour silhouette does.
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.side, page.side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    gl::clearTexture(page.texture);
}

const GlyphAtlas::Slot* GlyphAtlas::find(const fonts::GlyphShape& shape) {
    if (const auto found = slots_.find(shape); found != slots_.end()) return &found->second;

    const fonts::GlyphBitmap bitmap = fonts::rasterise(shape);
    // A shape without ink gets a default slot, so that it is not rasterised again at each lookup.
    if (bitmap.coverage.empty()) return &slots_[shape];
    const GlyphPage kind = bitmap.colour ? GlyphPage::Colour : GlyphPage::Coverage;
    Page& page = pages_[index(kind)];
    const auto place = allocate(page, bitmap.size);
    if (!place) {
        full_ = kind;
        return nullptr;
    }

    bind(kind);
    // Rows of one-byte texels are tightly packed, while the default alignment of 4 would expect a
    // row of 10 bytes to take 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, bitmap.size.x, bitmap.size.y,
                    bitmap.colour ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, bitmap.coverage.data());

    // Half of the empty margin is left out, so that smoothing never reaches a neighbour.
    const Vec2 size = Vec2(bitmap.size) - 1.f;
    // Moves half a pixel right and, as y points up, half a pixel down. A bitmap 10 wide placed at
    // x = 0 is thus sampled from 0.5 to 9.5, between the centres of its own outer texels.
    const Vec2 topLeft = Vec2(bitmap.topLeft) + Vec2(0.5f, -0.5f);
    const Vec2 texel = Vec2(*place) + 0.5f;
    const auto side = static_cast<float>(page.side);
    const float scale = bitmap.scale;
    return &(slots_[shape] = {.bounds = {(topLeft - Vec2(0, size.y)) * scale, (topLeft + Vec2(size.x, 0)) * scale},
                              .uv = {(texel + Vec2(0, size.y)) / side, (texel + Vec2(size.x, 0)) / side},
                              .page = kind});
}

void GlyphAtlas::clearFull() { clear(full_); }

void GlyphAtlas::clear() {
    clear(GlyphPage::Coverage);
    clear(GlyphPage::Colour);
}

// Resets the bookkeeping only: old texels stay until new glyphs overwrite them. Slot pointers and
// texture coordinates obtained earlier for this page must not be used afterwards.
void GlyphAtlas::clear(GlyphPage kind) {
    Page& page = pages_[index(kind)];
    page.shelves.clear();
    page.stamp = Texture::newStamp();
    ++clearings_;
    // Glyphs without ink lie on neither page, and stay.
    std::erase_if(slots_, [&](const auto& slot) { return slot.second.page == kind && !slot.second.bounds.empty(); });
}

void GlyphAtlas::bind(GlyphPage page) const {
    makeRoom(page);
    glBindTexture(GL_TEXTURE_2D, pages_[index(page)].texture);
}

std::optional<glm::ivec2> GlyphAtlas::allocate(Page& page, glm::ivec2 size) {
    // Rounds up to a whole step: 13 becomes 16, 16 stays 16 and 17 becomes 24. Only a shelf of
    // exactly that height will do, even if a taller one has space.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : page.shelves) {
        if (shelf.height != height || shelf.used + size.x > page.side) continue;
        shelf.used += size.x;
        return glm::ivec2{shelf.used - size.x, shelf.top};
    }
    // Shelves are stacked without gaps in the order they were added, so the last one ends where
    // free space begins.
    const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
    if (top + height > page.side || size.x > page.side) return std::nullopt;
    page.shelves.push_back({top, height, size.x});
    return glm::ivec2{0, top};
}

size_t GlyphAtlas::Hash::operator()(const fonts::GlyphShape& shape) const {
    size_t hash = shape.character;
    for (size_t part : {size_t(shape.weight), size_t{shape.face}, size_t{shape.size}, size_t{shape.shift},
                        size_t{shape.spread}, size_t{shape.blur}, size_t{shape.silhouette}}) {
        // Multiplying before each addition makes the order count, so a size of 1 with no shift
        // differs from a shift of 1 with no size. Fields that take part here must also take part
        // in the shape's equality.
        hash = hash * 1021 + part;
    }
    return hash;
}

}  // namespace engine
