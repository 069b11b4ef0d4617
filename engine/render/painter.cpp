#include "engine/render/painter.h"

#include "engine/render/batcher.h"
#include "engine/render/glyph_atlas.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {

/// Fainter than this changes no pixel.
constexpr float kInvisibleAlpha = 0.5f / 255;

/// Beyond this many texels to the pixel, plain smoothing starts to skip some.
constexpr float kMinifiedRatio = 1.8f;

/// From this many pixels on, cheaper shading is worth breaking a batch for.
constexpr float kLargeArea = 12'000;

/// Larger text is magnified from glyphs of this many pixels.
constexpr float kMaxGlyphPixels = 320;

/// Pop-ins overshoot by about this much, and are not worth sharper glyphs.
constexpr float kMaxGlyphStretch = 1.35f;

/// Characters below this are narrow enough for uneven gaps to show, so they are placed to a fraction of a pixel.
constexpr char32_t kFirstWideCharacter = 0x250;

constexpr std::array<size_t, 6> kQuadTriangles = {0, 1, 2, 0, 2, 3};
constexpr std::array<size_t, 3> kOneTriangle = {0, 1, 2};
constexpr Rect kWholeSprite{{0, 0}, {1, 1}};

float area(Vec2 a, Vec2 b, Vec2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)); }

bool encloses(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

Rect regionOf(const Sprite& sprite, const Rect& uv) {
    return {sprite.region.min + uv.min * sprite.region.size(), sprite.region.min + uv.max * sprite.region.size()};
}

std::array<Vertex, 4> cornersOf(const Rect& rect, const Rect& uv, const Gradient& color) {
    return {{{rect.min, uv.min, color.bottom},
             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color.bottom},
             {rect.max, uv.max, color.top},
             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color.top}}};
}

uint16_t toSteps(float pixels) {
    return std::lround(std::clamp(pixels, 0.f, kMaxGlyphPixels) * fonts::GlyphShape::kStepsPerPixel);
}

/// One layer of a text: its shadow, its outline or its face.
struct TextLayer {
    Vec2 topLeft;
    Color color;
    float spread = 0;
    float blur = 0;
    /// Whether glyphs of their own colour are drawn in the layer's colour, as their shape alone.
    bool silhouette = false;
};

/// How a glyph is coloured: text by its colour, and glyphs of their own colour by its opacity alone.
struct GlyphInk {
    Vec4 text;
    Vec4 ownColour;
};

}  // namespace

// The same steps as `shifted` in the batcher's shader, where they are explained.
Color HueShift::applyTo(Color c) const {
    const float high = std::max({c.r, c.g, c.b});
    const float range = high - std::min({c.r, c.g, c.b});
    if (range <= 0 || *this == HueShift{}) return c;
    const float sixths = high == c.r   ? (c.g - c.b) / range
                         : high == c.g ? 2 + (c.b - c.r) / range
                                       : 4 + (c.r - c.g) / range;
    const Vec3 k = glm::mod(sixths - hue / 60 + Vec3(5, 3, 1), 6.f);
    const float saturated = std::min(range * saturation, std::max(range, 0.72f * high));
    Vec3 turned = high - saturated * glm::clamp(glm::min(k, 4.f - k), 0.f, 1.f);

    const Vec3 luma(0.30f, 0.59f, 0.11f);
    const float asBefore = std::min(1.f, glm::dot(Vec3(c.r, c.g, c.b), luma) / glm::dot(turned, luma));
    turned *= glm::mix(1.f, asBefore, turned.r > turned.b ? 0.f : 0.85f);
    return {turned.r, turned.g, turned.b, c.a};
}

struct Painter::State {
    Batcher batcher;
    Mat4 screenToPixels;
    Mat4 localToPixels;
    HueShift hueShift;
    Blend blend = Blend::Normal;
    bool smoothing = false;
    std::vector<Batcher::Clip> clips;

    State(Batcher batcher, const Rect& viewport, Vec2 units)
        : batcher(std::move(batcher)),
          screenToPixels(glm::scale(glm::translate(Mat4(1), Vec3(viewport.min, 0)), Vec3(viewport.size() / units, 1))),
          localToPixels(screenToPixels),
          clips{{.pixels = viewport}} {}

    Vec2 toPixels(Vec2 p) const {
        return Vec2(localToPixels[0]) * p.x + Vec2(localToPixels[1]) * p.y + Vec2(localToPixels[3]);
    }

    Rect toPixels(const Rect& rect) const {
        const Vec2 centre = toPixels(rect.centre());
        const Vec2 size =
            glm::abs(Vec2(localToPixels[0]) * rect.size().x) + glm::abs(Vec2(localToPixels[1]) * rect.size().y);
        return Rect::around(centre, size);
    }

    bool shows(const Rect& pixels) const { return pixels.overlaps(clips.back().pixels); }

    /// The current clip, without its rounding where `pixels` keeps clear of the corners.
    Batcher::Clip clipFor(const Rect& pixels) const {
        const Batcher::Clip& clip = clips.back();
        const Rect inner = clip.rounded.grown(-clip.radius);
        const bool reachesCorner = (pixels.min.x < inner.min.x || pixels.max.x > inner.max.x) &&
                                   (pixels.min.y < inner.min.y || pixels.max.y > inner.max.y);
        return reachesCorner && clip.radius > 0 ? clip : Batcher::Clip{.pixels = clip.pixels};
    }

    /// A premultiplied colour without opacity adds to what lies below, so both blends share one batch.
    Vec4 premultiplied(Color color) const {
        const float alpha = std::clamp(color.a, 0.f, 1.f);
        return {color.r * alpha, color.g * alpha, color.b * alpha, blend == Blend::Additive ? 0 : alpha};
    }

    /// Draws a triangle or a quad as the triangles of `order`.
    void polygon(const Sprite& sprite, std::span<const Vertex> corners, std::span<const size_t> order) {
        std::array<Batcher::Point, 4> points;
        Rect bounds{toPixels(corners[0].position), toPixels(corners[0].position)};
        float faintest = 1, strongest = 0;
        for (size_t i = 0; i < corners.size(); ++i) {
            points[i].position = toPixels(corners[i].position);
            points[i].uv = sprite.region.min + corners[i].uv * sprite.region.size();
            bounds = {glm::min(bounds.min, points[i].position), glm::max(bounds.max, points[i].position)};
            faintest = std::min(faintest, corners[i].color.a);
            strongest = std::max(strongest, corners[i].color.a);
        }
        if (strongest < kInvisibleAlpha || !shows(bounds)) return;

        Batcher::Material material{.texture = sprite.texture, .clip = clipFor(bounds)};
        const Texture::Traits traits =
            sprite ? sprite.texture->traits() : Texture::Traits{.opaque = true, .grey = true};
        const float pixels = area(points[0].position, points[1].position, points[2].position);
        const bool opaque = traits.opaque && faintest >= 1 && blend == Blend::Normal && material.clip.radius == 0;
        material.blended = !opaque || pixels < kLargeArea;
        material.smoothed = sprite && smoothing;
        material.minified = sprite && isMinified(*sprite.texture, points);
        // Where all of the hue comes from the corners, it can be shifted there and not in every pixel.
        if (!traits.grey) material.hueShift = hueShift;
        for (size_t i = 0; i < corners.size(); ++i) {
            points[i].color = premultiplied(traits.grey ? hueShift.applyTo(corners[i].color) : corners[i].color);
        }

        const auto out = batcher.add(material, order.size());
        for (size_t i = 0; i < order.size(); ++i) out[i] = points[order[i]];
    }

    static bool isMinified(const Texture& texture, const std::array<Batcher::Point, 4>& points) {
        const auto along = [&](const Batcher::Point& a, const Batcher::Point& b) {
            return glm::length((a.uv - b.uv) * texture.size()) > kMinifiedRatio * glm::distance(a.position, b.position);
        };
        return along(points[0], points[1]) || along(points[1], points[2]);
    }

    void rectangle(const Sprite& sprite, Rect rect, Rect uv, Gradient color) {
        if (sprite && !smoothing && !cropToShown(sprite, rect, uv, color)) return;
        polygon(sprite, cornersOf(rect, uv, color), kQuadTriangles);
    }

    /// Narrows a rectangle to the part where its picture is not clear, since a software rasteriser pays for every
    /// pixel that it covers, seen or not. False when nothing shows. Minified pictures are left whole, because their
    /// smaller copies spread the edges further.
    bool cropToShown(const Sprite& sprite, Rect& rect, Rect& uv, Gradient& color) const {
        const Rect& shown = sprite.texture->traits().shown;
        const Rect region = regionOf(sprite, uv);
        const Vec2 size = region.size();
        if (size.x <= 0 || size.y <= 0 || rect.empty() || encloses(shown, region)) return true;
        const Vec2 texels = size * sprite.texture->size();
        const Vec2 pixels{glm::distance(toPixels(rect.min), toPixels(Vec2(rect.max.x, rect.min.y))),
                          glm::distance(toPixels(rect.min), toPixels(Vec2(rect.min.x, rect.max.y)))};
        if (glm::any(glm::greaterThan(texels, kMinifiedRatio * pixels))) return true;

        const Vec2 low = glm::clamp((shown.min - region.min) / size, Vec2(0), Vec2(1));
        const Vec2 high = glm::clamp((shown.max - region.min) / size, Vec2(0), Vec2(1));
        if (low.x >= high.x || low.y >= high.y) return false;
        rect = {rect.min + low * rect.size(), rect.min + high * rect.size()};
        uv = {uv.min + low * uv.size(), uv.min + high * uv.size()};
        color = {mix(color.bottom, color.top, high.y), mix(color.bottom, color.top, low.y)};
        return true;
    }

    /// The middle of a card is one colour and the middle of a frame is empty: neither needs its texture.
    void sliceMiddle(const Sprite& sprite, const Rect& rect, const Rect& uv, const Gradient& color) {
        const Texture::Traits& traits = sprite.texture->traits();
        const Vec2 pixels = toPixels(rect).size();
        const bool plain = encloses(traits.core.grown(1e-5f), regionOf(sprite, uv));
        if (plain && (traits.coreColor.a == 0 || pixels.x * pixels.y >= kLargeArea)) {
            rectangle({}, rect, uv, {color.top * traits.coreColor, color.bottom * traits.coreColor});
        } else {
            rectangle(sprite, rect, uv, color);
        }
    }

    /// Whether the transform only moves, so that glyphs can sit exactly on the pixels.
    bool upright() const {
        constexpr float kTolerance = 1e-3f;
        return glm::distance(Vec2(localToPixels[0]), Vec2(screenToPixels[0])) < kTolerance &&
               glm::distance(Vec2(localToPixels[1]), Vec2(screenToPixels[1])) < kTolerance;
    }

    /// How many pixels of a glyph stand for one local unit. It follows the transform only in doublings, so that a
    /// text that is being scaled reuses its glyphs.
    float glyphDensity(float textSize) const {
        const float wanted = glm::length(Vec2(localToPixels[1]));
        float density = screenToPixels[1].y;
        while (density * kMaxGlyphStretch < wanted && density * textSize < kMaxGlyphPixels) density *= 2;
        return std::min(density, kMaxGlyphPixels / textSize);
    }

    const GlyphAtlas::Slot* slotFor(const fonts::GlyphShape& shape) {
        GlyphAtlas& atlas = GlyphAtlas::instance();
        if (const auto* slot = atlas.find(shape)) return slot;
        batcher.flush();
        atlas.clearFull();
        return atlas.find(shape);
    }

    void textLayer(const TextLayout& layout, const TextLayer& layer) {
        if (layer.color.a < kInvisibleAlpha) return;
        const float size = layout.style.size;
        const float density = glyphDensity(size);
        const bool snapped = upright() && density == screenToPixels[1].y;
        // Neither the text's colour nor the page's hue reaches an emoji.
        const GlyphInk ink{premultiplied(hueShift.applyTo(layer.color)),
                           premultiplied(Color::white().withAlpha(layer.color.a))};
        const float reach = size + layer.spread + layer.blur;
        fonts::GlyphShape shape{.weight = layout.style.weight,
                                .face = layout.style.face,
                                .size = toSteps(size * density),
                                .spread = toSteps(layer.spread * density),
                                .blur = toSteps(layer.blur * density),
                                .silhouette = layer.silhouette};

        float baseline = layer.topLeft.y - (layout.lineHeight() - size) / 2 - size * fonts::kAscent;
        for (const TextLayout::Line& line : layout.lines) {
            for (uint32_t i = line.firstGlyph; i < line.endGlyph; ++i) {
                const Vec2 pen{layer.topLeft.x + layout.glyphs[i].x, baseline};
                if (!shows(toPixels(Rect{pen, pen}.grown(reach)))) continue;
                shape.character = layout.glyphs[i].character;
                if (snapped) {
                    snappedGlyph(shape, toPixels(pen), ink);
                } else {
                    glyph(shape, toPixels(pen), glm::mat2(localToPixels) / density, ink);
                }
            }
            baseline -= layout.lineHeight();
        }
    }

    void snappedGlyph(fonts::GlyphShape shape, Vec2 pen, const GlyphInk& ink) {
        Vec2 pixel = glm::round(pen);
        if (shape.character < kFirstWideCharacter) {
            pixel.x = std::floor(pen.x);
            shape.shift = static_cast<uint16_t>((pen.x - pixel.x) * fonts::GlyphShape::kStepsPerPixel);
        }
        glyph(shape, pixel, glm::mat2(1), ink);
    }

    /// `axes` takes the glyph's own pixels to those of the surface.
    void glyph(const fonts::GlyphShape& shape, Vec2 pen, const glm::mat2& axes, const GlyphInk& ink) {
        const GlyphAtlas::Slot* slot = slotFor(shape);
        if (!slot || slot->bounds.empty()) return;

        const auto corners = cornersOf(slot->bounds, slot->uv, {});
        const Vec2 size = glm::abs(axes[0] * slot->bounds.size().x) + glm::abs(axes[1] * slot->bounds.size().y);
        const Rect bounds = Rect::around(pen + axes * slot->bounds.centre(), size);
        const auto out = batcher.add({.glyphs = slot->page, .clip = clipFor(bounds)}, kQuadTriangles.size());
        // An emoji's silhouette, though kept with the emoji, takes the colour of its shadow or outline.
        const Vec4 color = slot->page == GlyphPage::Colour && !shape.silhouette ? ink.ownColour : ink.text;
        for (size_t i = 0; i < out.size(); ++i) {
            const Vertex& corner = corners[kQuadTriangles[i]];
            out[i] = {pen + axes * corner.position, corner.uv, color};
        }
    }
};

Painter::Painter(glm::ivec2 origin, glm::ivec2 size) {
    const Rect viewport{origin, origin + size};
    state_ = std::make_unique<State>(Batcher(nullptr, viewport), viewport, kScreenSize);
}

Painter::Painter(Texture& target, Vec2 units)
    : state_(std::make_unique<State>(Batcher(&target, {{0, 0}, target.size()}), Rect{{0, 0}, target.size()}, units)) {}

Painter::Painter(DrawList& list, glm::ivec2 pixels) {
    const Rect viewport{{0, 0}, pixels};
    state_ = std::make_unique<State>(Batcher(list, viewport), viewport, kScreenSize);
}

Painter::~Painter() { flush(); }

void Painter::setTransform(const Mat4& localToScreen) {
    state_->localToPixels = state_->screenToPixels * localToScreen;
}

glm::ivec2 Painter::pixelsOf(Vec2 size) const { return glm::round(Vec2(state_->screenToPixels * Vec4(size, 0, 0))); }

bool Painter::recording() const { return state_->batcher.recording(); }

void Painter::setHueShift(HueShift shift) { state_->hueShift = shift; }

void Painter::setBlend(Blend blend) { state_->blend = blend; }

void Painter::reset() {
    setTransform(Mat4(1));
    setHueShift({});
    setBlend(Blend::Normal);
}

void Painter::pushClip(const Rect& screenRect, float cornerRadius) {
    const Rect exact = transformed(screenRect, state_->screenToPixels);
    Batcher::Clip clip = state_->clips.back();
    clip.pixels =
        screenRect.empty() ? Rect{} : clip.pixels.intersection({glm::round(exact.min), glm::round(exact.max)});
    if (cornerRadius > 0) {
        clip.rounded = exact;
        clip.radius = std::min({cornerRadius * state_->screenToPixels[0].x, exact.size().x / 2, exact.size().y / 2});
    }
    state_->clips.push_back(clip);
}

void Painter::popClip() {
    if (state_->clips.size() > 1) state_->clips.pop_back();
}

void Painter::popAllClips() { state_->clips.resize(1); }

bool Painter::visible(const Rect& rect) const { return state_->shows(state_->toPixels(rect)); }

void Painter::clear(Color color) {
    const Rect& pixels = state_->clips.back().pixels;
    if (!pixels.empty()) state_->batcher.clear(pixels, Vec4(color.r, color.g, color.b, 1) * color.a);
}

void Painter::fill(const Rect& rect, Gradient color) { sprite({}, rect, color); }

void Painter::sprite(const Sprite& sprite, const Rect& rect, Gradient color) {
    state_->rectangle(sprite, rect, kWholeSprite, color);
}

void Painter::smoothedSprite(const Sprite& picture, const Rect& rect) {
    state_->smoothing = true;
    sprite(picture, rect);
    state_->smoothing = false;
}

void Painter::renderedSprite(const Sprite& picture, const Rect& rect, RenderPicture render) {
    Batcher& batcher = state_->batcher;
    if (!recording()) {
        flush();
        const Rect all{{0, 0}, picture.texture->size()};
        render(std::span(&all, 1), true);
        return smoothedSprite(picture, rect);
    }
    const size_t before = batcher.recorded();
    smoothedSprite(picture, rect);
    if (batcher.recorded() > before) batcher.renderLast(std::move(render));
}

void Painter::nineSlice(const Sprite& sprite, const Rect& rect, Gradient color, float borderScale) {
    if (!sprite || sprite.border == Border{}) return this->sprite(sprite, rect, color);
    if (rect.empty() || std::max(color.top.a, color.bottom.a) < kInvisibleAlpha || !visible(rect)) return;

    // Both directions shrink alike, so that round corners stay round.
    const Vec2 low{sprite.border.left, sprite.border.bottom};
    const Vec2 high{sprite.border.right, sprite.border.top};
    const Vec2 room = rect.size() / glm::max(low + high, 1e-3f);
    const float scale = std::min({borderScale, room.x, room.y});
    const Vec2 edges[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const Vec2 uvs[] = {Vec2(0), low / sprite.size(), 1.f - high / sprite.size(), Vec2(1)};
    const auto colorAt = [&](float y) { return mix(color.bottom, color.top, (y - rect.min.y) / rect.size().y); };

    // The middle comes last because it may be drawn without the texture.
    constexpr glm::ivec2 kCells[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}, {1, 1}};
    for (const glm::ivec2 at : kCells) {
        const Rect cell{{edges[at.x].x, edges[at.y].y}, {edges[at.x + 1].x, edges[at.y + 1].y}};
        if (cell.empty()) continue;
        const Rect uv{{uvs[at.x].x, uvs[at.y].y}, {uvs[at.x + 1].x, uvs[at.y + 1].y}};
        const Gradient shade{colorAt(cell.max.y), colorAt(cell.min.y)};
        if (at == glm::ivec2(1)) {
            state_->sliceMiddle(sprite, cell, uv, shade);
        } else {
            state_->rectangle(sprite, cell, uv, shade);
        }
    }
}

void Painter::quad(const Sprite& sprite, const std::array<Vertex, 4>& corners) {
    state_->polygon(sprite, corners, kQuadTriangles);
}

void Painter::triangles(const Sprite& sprite, std::span<const Vertex> vertices) {
    for (size_t i = 0; i + 3 <= vertices.size(); i += 3) state_->polygon(sprite, vertices.subspan(i, 3), kOneTriangle);
}

void Painter::text(const TextLayout& layout, Vec2 topLeft, Color color, const TextEffect& effect) {
    if (layout.style.size <= 0) return;
    const float spread = effect.outline.a > 0 ? effect.outlineWidth : 0;
    const Color fade = Color::white().withAlpha(color.a);
    state_->textLayer(layout, {topLeft + effect.shadowOffset, effect.shadow * fade, spread, effect.shadowBlur, true});
    state_->textLayer(layout, {topLeft, effect.outline * fade, spread, 0, true});
    state_->textLayer(layout, {topLeft, color});
}

void Painter::flush() { state_->batcher.flush(); }

}  // namespace engine
