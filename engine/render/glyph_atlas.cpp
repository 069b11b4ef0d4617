#include "engine/render/glyph_atlas.h"

#include "engine/render/gl.h"

namespace engine {
namespace {

constexpr int kSide = 2048;

/// Shelves come in heights of this step, so that glyphs of about the same size share one.
constexpr int kShelfStep = 8;

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : texture_(gl::createTexture()), stamp_(Texture::newStamp()) {
    const std::vector<uint8_t> blank(kSide * kSide);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSide, kSide, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

const GlyphAtlas::Slot* GlyphAtlas::find(const fonts::GlyphShape& shape) {
    if (const auto found = slots_.find(shape); found != slots_.end()) return &found->second;

    const fonts::GlyphBitmap bitmap = fonts::rasterise(shape);
    if (bitmap.coverage.empty()) return &slots_[shape];
    const auto place = allocate(bitmap.size);
    if (!place) return nullptr;

    bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, bitmap.size.x, bitmap.size.y, GL_RED, GL_UNSIGNED_BYTE,
                    bitmap.coverage.data());

    // Half of the empty margin is left out, so that smoothing never reaches a neighbour.
    const Vec2 size = Vec2(bitmap.size) - 1.f;
    const Vec2 topLeft = Vec2(bitmap.topLeft) + Vec2(0.5f, -0.5f);
    const Vec2 texel = Vec2(*place) + 0.5f;
    return &(
        slots_[shape] = {.bounds = {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)},
                         .uv = {(texel + Vec2(0, size.y)) / float{kSide}, (texel + Vec2(size.x, 0)) / float{kSide}}});
}

void GlyphAtlas::clear() {
    shelves_.clear();
    slots_.clear();
    stamp_ = Texture::newStamp();
}

void GlyphAtlas::bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }

std::optional<glm::ivec2> GlyphAtlas::allocate(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height != height || shelf.used + size.x > kSide) continue;
        shelf.used += size.x;
        return glm::ivec2{shelf.used - size.x, shelf.top};
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + height > kSide || size.x > kSide) return std::nullopt;
    shelves_.push_back({top, height, size.x});
    return glm::ivec2{0, top};
}

size_t GlyphAtlas::Hash::operator()(const fonts::GlyphShape& shape) const {
    size_t hash = shape.character;
    for (size_t part : {size_t(shape.weight), size_t{shape.face}, size_t{shape.size}, size_t{shape.shift},
                        size_t{shape.spread}, size_t{shape.blur}}) {
        hash = hash * 1021 + part;
    }
    return hash;
}

}  // namespace engine
