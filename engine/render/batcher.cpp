/*
 * Draws triangles with OpenGL, either directly or by way of a draw list. Directly, add() gathers
 * points into batches of equal material, and flush() draws them in order; with a list, the same
 * calls append items, whose bounds finishItems() settles once their points are filled in. Shown
 * then works out which parts of each item are not hidden by solid ones in front, renderPictures()
 * brings the pictures of visible items up to date, and draw() replays the list. Triangles need
 * bindSurface(), pointAt() and apply() before them, in that order.
 */
#include "engine/render/batcher.h"

#include "engine/render/changes.h"
#include "engine/render/gl.h"
#include "engine/render/glyph_atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace engine {
namespace {

// `viewport` holds the origin and the size, from which positions are mapped to -1 to 1: with
// origin 0 and size 200, 50 becomes -0.5.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 pointUv;
layout(location = 2) in vec4 pointColor;
uniform vec4 viewport;
out vec2 uv;
out vec4 color;
out vec2 pixel;

void main() {
    uv = pointUv;
    color = pointColor;
    pixel = position;
    gl_Position = vec4((position - viewport.xy) / viewport.zw * 2.0 - 1.0, 0.0, 1.0);
})";

// One source for all variants, chosen by the defines; SMOOTHED wins over TEXTURED. The rounded
// clip fades over one pixel about its edge: a centre 0.25 outside keeps a quarter of the colour.
// It scales all four channels, because colours are blended as already multiplied by their alpha.
constexpr std::string_view kFragmentShader = R"(
in vec2 uv;
in vec4 color;
// Where the fragment lies, in the pixels that the points were given in, as the rounded clip is: those of the surface,
// or of a draw list, which the viewport places on the surface. Not gl_FragCoord, which counts in the surface's pixels,
// and whose rows a software rasteriser has been seen to count from the wrong end on the first drawing into a texture
// of the window's size after drawing into the window.
in vec2 pixel;

// The centre of the fragment's pixel, in those pixels: `pixel` is worked out at that centre, but only to within a
// rounding error, which flooring takes away.
vec2 pixelCentre() { return floor(pixel) + 0.5; }
uniform sampler2D picture;
uniform vec2 hueShift;  // Sixths of a turn downward, and the factor for saturation.
uniform vec4 clipBox;   // The centre, and the half size less the radius.
uniform float clipRadius;
out vec4 result;

vec3 shifted(vec3 c) {
    float high = max(c.r, max(c.g, c.b));
    float range = high - min(c.r, min(c.g, c.b));
    float scale = 1.0 / max(range, 1e-5);
    float hue = high == c.r ? (c.g - c.b) * scale : high == c.g ? 2.0 + (c.b - c.r) * scale : 4.0 + (c.r - c.g) * scale;
    vec3 k = mod(hue - hueShift.x + vec3(5.0, 3.0, 1.0), 6.0);
    // Added saturation stops short of a pure colour, which would glare.
    float saturated = min(range * hueShift.y, max(range, 0.72 * high));
    vec3 turned = high - saturated * clamp(min(k, 4.0 - k), 0.0, 1.0);
    // What comes out brighter is dimmed, so that white text still shows on it; but not warm colours, which turn to mud.
    const vec3 luma = vec3(0.30, 0.59, 0.11);
    float asBefore = min(1.0, dot(c, luma) / max(dot(turned, luma), 1e-5));
    return turned * mix(1.0, asBefore, turned.r > turned.b ? 0.0 : 0.85);
}

// Blurs along an edge and not across it. Multisampling would cost a software rasteriser several times as much, and
// filtered reads cost it more than plain ones: since the picture lies texel for texel on the pixels, the 3 × 3 texels
// around this one give both the slope and the blend.
vec4 around[9];

// Between this texel's centre and its neighbours', `offset` texels away (each coordinate within −1 and 1).
vec4 between(vec2 offset) {
    bool right = offset.x >= 0.0, up = offset.y >= 0.0;
    vec4 level = mix(around[4], right ? around[5] : around[3], abs(offset.x));
    vec4 beyond = mix(up ? around[7] : around[1], up ? (right ? around[8] : around[6]) : (right ? around[2] : around[0]),
                      abs(offset.x));
    return mix(level, beyond, abs(offset.y));
}

vec4 smoothed() {
    const vec4 weights = vec4(0.30, 0.59, 0.11, 0.5);
    ivec2 last = textureSize(picture, 0) - 1;
    ivec2 at = clamp(ivec2(uv * vec2(last + 1)), ivec2(0), last);
    float bright[9];
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            vec4 texel = texelFetch(picture, clamp(at + ivec2(column - 1, row - 1), ivec2(0), last), 0);
            around[row * 3 + column] = texel;
            bright[row * 3 + column] = dot(texel, weights);
        }
    }
    // Each corner of the pixel, as the four texels that meet there.
    float upLeft = bright[3] + bright[4] + bright[6] + bright[7];
    float upRight = bright[4] + bright[5] + bright[7] + bright[8];
    float downLeft = bright[0] + bright[1] + bright[3] + bright[4];
    float downRight = bright[1] + bright[2] + bright[4] + bright[5];
    vec2 along = 0.25 * vec2(downLeft + downRight - upLeft - upRight, upRight + downRight - upLeft - downLeft);
    along = clamp(0.3 * along / (min(abs(along.x), abs(along.y)) + 0.04), -1.0, 1.0);
    return 0.5 * (between(along) + between(-along));
}

void main() {
    result = color;
#if SMOOTHED
    result *= smoothed();
#elif TEXTURED
    result *= texture(picture, uv);
#endif
#if SHIFTED
    result.rgb = shifted(result.rgb);
#endif
#if ROUNDED
    float outside = length(max(abs(pixelCentre() - clipBox.xy) - clipBox.zw, 0.0)) - clipRadius;
    result *= clamp(0.5 - outside, 0.0, 1.0);
#endif
})";

// A handle of 0 marks a program not built yet. A uniform that a variant does not use has the
// location -1.
struct Program {
    GLuint handle = 0;
    GLint viewport, hueShift, clipBox, clipRadius;
};

const Program& programFor(bool textured, bool smoothed, bool shifted, bool rounded) {
    // Kept for the whole run and filled on first use, so that only the combinations that are drawn
    // get compiled.
    static Program programs[2][2][2][2];
    Program& program = programs[textured][smoothed][shifted][rounded];
    if (!program.handle) {
        const GLuint handle = gl::buildProgram(
            kVertexShader, kFragmentShader,
            fmt::format("#define TEXTURED {:d}\n#define SMOOTHED {:d}\n#define SHIFTED {:d}\n#define ROUNDED {:d}",
                        textured, smoothed, shifted, rounded));
        program = {handle, glGetUniformLocation(handle, "viewport"), glGetUniformLocation(handle, "hueShift"),
                   glGetUniformLocation(handle, "clipBox"), glGetUniformLocation(handle, "clipRadius")};
    }
    return program;
}

/// Below this many pixels a cover is not worth cutting others by, and an item not worth drawing in pieces.
constexpr float kLeastCover = 64 * 64;
constexpr float kLeastCut = 64 * 64;
/// The most covers that items are cut by, the largest; beyond them, a larger one takes the place of the smallest.
constexpr size_t kMostCovers = 32;

// Asks for emptiness first, since two negative sides would multiply to a positive area.
float areaOf(const Rect& rect) { return rect.empty() ? 0 : rect.size().x * rect.size().y; }

/// The pixels that an item surely replaces with its own: all of a clear, and the pixels whose centres lie inside an
/// unblended upright quad. Empty for anything else.
Rect solidPixels(const DrawList::Item& item, const DrawList& list) {
    if (item.clearColor) return item.bounds;
    const Batcher::Material& material = item.material;
    if (material.blended || material.clip.radius > 0 || item.count != 6) return {};
    // The painter's two triangles of a quad, corners 0 1 2 and 0 2 3.
    const Batcher::Point* point = &list.points[item.first];
    // The triangles must share corners 0 and 2; only then is the sixth point the fourth corner,
    // and the six points a quad.
    if (point[3].position != point[0].position || point[4].position != point[2].position) return {};
    const Vec2 a = point[0].position, b = point[1].position, c = point[2].position, d = point[5].position;
    // Centres within a rasteriser's rounding of an edge may fall either way, and are left out; so are the slivers
    // that a transform's rounding tilts an upright quad by.
    constexpr float kRounding = 1.f / 32;
    const auto near = [](float p, float q) { return std::abs(p - q) < kRounding; };
    // The first side may run along x or along y, as it does in a quad given a quarter turn.
    const bool upright = (near(a.y, b.y) && near(b.x, c.x) && near(c.y, d.y) && near(d.x, a.x)) ||
                         (near(a.x, b.x) && near(b.y, c.y) && near(c.x, d.x) && near(d.y, a.y));
    if (!upright) return {};
    std::array xs{a.x, b.x, c.x, d.x}, ys{a.y, b.y, c.y, d.y};
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    // Of the four sorted values the middle two are the inner edges, so a slight tilt shrinks the
    // result: 10, 10.01, 20 and 20.01 give 10.01 to 20.
    const Vec2 low{xs[1], ys[1]}, high{xs[2], ys[2]};
    // Pixel n has its centre at n + 0.5. Edges at 10 and 20 give pixels 10 up to, not including,
    // 20. A low edge at 10.5 runs through the centre of pixel 10, so the first is 11; a high edge
    // at 20.5 likewise leaves out pixel 20.
    const Rect inside{glm::floor(low + kRounding - 0.5f) + 1.f, glm::ceil(high - kRounding - 0.5f)};
    return inside.intersection(material.clip.pixels);
}

void scissor(const Rect& pixels) {
    // GL refuses a negative size, which a rectangle turned inside out would give; a size of 0 lets
    // nothing through.
    const glm::ivec2 size = glm::max(pixels.size(), Vec2(0));
    glScissor(pixels.min.x, pixels.min.y, size.x, size.y);
}

}  // namespace

// A null target stands for framebuffer 0, as bindSurface() reads it. The constructor for a list
// asks for no context, since it only records.
Batcher::Batcher(Texture* target, const Rect& viewport) : target_(target), viewport_(viewport) { gl::requireContext(); }

Batcher::Batcher(DrawList& list, const Rect& viewport) : list_(&list), viewport_(viewport) {}

// The span points into a vector that the next add() may move, so the caller has to fill it before
// then.
std::span<Batcher::Point> Batcher::add(const Material& material, size_t count) {
    if (list_) {
        // Taken as the picture is now, for looksLike() to tell later whether it has changed. Plain
        // colour has 0.
        const uint64_t stamp = material.texture  ? material.texture->stamp()
                               : material.glyphs ? GlyphAtlas::instance().stamp(*material.glyphs)
                                                 : 0;
        list_->items.push_back({.material = material, .stamp = stamp, .first = list_->points.size(), .count = count});
        list_->points.resize(list_->points.size() + count);
        return std::span(list_->points).last(count);
    }
    // Only the last batch is joined, never an earlier one of the same material, so that things are
    // drawn in the order they were added.
    if (batches_.empty() || batches_.back().material != material) batches_.push_back({material, points_.size(), 0});
    batches_.back().count += count;
    points_.resize(points_.size() + count);
    return std::span(points_).last(count);
}

void Batcher::clear(const Rect& pixels, Vec4 color) {
    if (list_) {
        // The items before are finished first, so that the counter can then skip the clear: its
        // bounds are given and it has no points to take them from.
        finishItems();
        list_->items.push_back({.clearColor = color, .bounds = pixels});
        unfinished_ = list_->items.size();
        return;
    }
    // Whatever was added earlier has to be drawn before the clear, or it would end up on top of
    // it.
    flush();
    bindSurface();
    clearNow(pixels, color);
}

void Batcher::clearNow(const Rect& pixels, Vec4 color) const {
    // glClear heeds the scissor but not the viewport, so the scissor alone keeps it within
    // `pixels`. It heeds the depth mask too, which has to be on for the depth to be cleared.
    scissor(pixels);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Batcher::flush() {
    if (list_) return finishItems();
    if (batches_.empty()) return;
    bindSurface();
    pointAt(points_);
    for (const Batch& batch : batches_) {
        apply(batch.material, viewport_, Vec2(0));
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    points_.clear();
    batches_.clear();
}

// Bounds cannot be set in add(), whose caller fills in the points only after it returns. The
// counter carries on from the last call, so each item is measured once.
void Batcher::finishItems() {
    for (; unfinished_ < list_->items.size(); ++unfinished_) {
        DrawList::Item& item = list_->items[unfinished_];
        const std::span<const Point> points(list_->points.data() + item.first, item.count);
        Vec2 low = points.empty() ? Vec2(0) : points[0].position, high = low;
        for (const Point& point : points) {
            low = glm::min(low, point.position);
            high = glm::max(high, point.position);
        }
        // A pixel to spare on each side: whether a pixel on the edge is covered is the rasteriser's to decide.
        item.bounds = Rect{glm::floor(low) - 1.f, glm::ceil(high) + 1.f}.intersection(item.material.clip.pixels);
    }
}

// `within` and the item bounds are in the list's own pixels, which start at (0, 0); `shift` takes
// them to the surface. The points of the list must stay unchanged during the call, as GL reads
// them in place.
void Batcher::draw(const DrawList& list, const Rect& within, const Shown* shown) {
    // The list was gathered for a surface of the viewport's size, which here may lie elsewhere than at (0, 0).
    const Vec2 shift = viewport_.min;
    bindSurface();
    pointAt(list.points);
    // Items that follow on with the same material are drawn as one, as they would have been batched.
    const DrawList::Item* run = nullptr;
    size_t runEnd = 0;
    const auto drawRun = [&] {
        if (!run) return;
        apply(run->material, within, shift);
        glDrawArrays(GL_TRIANGLES, run->first, runEnd - run->first);
        run = nullptr;
    };
    for (size_t i = 0; i < list.items.size(); ++i) {
        const DrawList::Item& item = list.items[i];
        const Rect reach = item.bounds.intersection(within);
        // An item that is not seen ends the run, because its points lie between those of its
        // neighbours and would be drawn along with them.
        if (reach.empty() || (shown && shown->of(i).empty())) {
            drawRun();
            continue;
        }
        if (shown && !shown->whole[i]) {
            drawRun();
            drawPieces(list, i, shown->of(i), within, shift);
            continue;
        }
        if (item.clearColor) {
            drawRun();
            clearNow({reach.min + shift, reach.max + shift}, *item.clearColor);
            continue;
        }
        // glDrawArrays takes one unbroken range, so the same material is not enough: the points
        // have to follow on as well.
        if (run && (run->material != item.material || runEnd != item.first)) drawRun();
        if (!run) run = &item;
        runEnd = item.first + item.count;
    }
    drawRun();
}

// Sends all of the item's points again for each piece and lets the scissor cut them. It relies on
// draw() having called pointAt() with the list's points.
void Batcher::drawPieces(const DrawList& list, size_t index, std::span<const Rect> pieces, const Rect& within,
                         Vec2 shift) const {
    const DrawList::Item& item = list.items[index];
    for (const Rect& piece : pieces) {
        const Rect part = piece.intersection(within);
        if (part.empty()) continue;
        if (item.clearColor) {
            clearNow({part.min + shift, part.max + shift}, *item.clearColor);
            continue;
        }
        apply(item.material, part, shift);
        glDrawArrays(GL_TRIANGLES, item.first, item.count);
    }
}

size_t Batcher::recorded() const { return list_ ? list_->items.size() : 0; }

// Goes to the item recorded last, so it has to be called straight after the add() it belongs to.
// Without a list, or with an empty one, it does nothing.
void Batcher::renderLast(RenderPicture render) {
    if (list_ && !list_->items.empty()) list_->items.back().render = std::move(render);
}

// The pieces of all items lie in one array, and `ofItem` holds the range of each. An item that is
// hidden or off the surface has an empty range and is not `whole`, so emptiness has to be asked
// for before `whole`.
Shown::Shown(const DrawList& list, const Rect& surface) : ofItem(list.items.size()), whole(list.items.size(), false) {
    // From the front back, so that the covers found so far are those that lie in front.
    std::vector<Rect> covers, cut, next;
    for (size_t i = list.items.size(); i-- > 0;) {
        const DrawList::Item& item = list.items[i];
        const Rect reach = item.bounds.intersection(surface);
        const auto first = static_cast<uint32_t>(pieces.size());
        if (!reach.empty()) {
            cut.assign({reach});
            // The largest covers first, since they cut away the most.
            for (const Rect& cover : covers) {
                next.clear();
                for (const Rect& piece : cut) subtract(piece, cover, next);
                // A cover that would cut it too finely is passed over, which still leaves all that shows of it.
                if (next.size() > kMostPieces) continue;
                std::swap(cut, next);
                if (cut.empty()) break;
            }
            const bool uncut = cut.size() == 1 && cut[0] == reach;
            // A small item that is partly hidden counts as whole too: painting a few pixels that
            // get covered costs less than drawing in pieces.
            if (!cut.empty() && (uncut || areaOf(reach) < kLeastCut)) {
                whole[i] = true;
                cut.assign({reach});
            }
            std::ranges::copy(cut, back_inserter(pieces));
        }
        ofItem[i] = {first, static_cast<uint32_t>(pieces.size())};
        // Added only after the item itself was cut, so that it does not hide itself, only those
        // behind it.
        const Rect solid = solidPixels(item, list).intersection(surface);
        if (areaOf(solid) < kLeastCover) continue;
        if (covers.size() == kMostCovers) {
            // The covers are sorted from large to small, so the last is the one to beat and to
            // drop.
            if (areaOf(covers.back()) >= areaOf(solid)) continue;
            covers.pop_back();
        }
        covers.insert(std::ranges::upper_bound(covers, areaOf(solid), std::greater{}, areaOf), solid);
    }
}

// Has to run before draw(), so that the textures hold what is about to be shown. An item with a
// `render` must have a texture.
void DrawList::renderPictures(const Shown& shown, bool whole) {
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        if (!item.render) continue;
        const std::optional<glm::mat3> toTexels = texelsOf(item);
        const Rect all{{0, 0}, item.material.texture->size()};
        std::vector<Rect> texels;
        for (const Rect& piece : shown.of(i)) {
            // Without a mapping from pixels to texels there is no telling which part shows, so all
            // of the picture is asked for.
            if (!toTexels) {
                texels.assign({all});
                break;
            }
            // Two texels to spare, for the rounding and for smoothing, which reads the neighbours.
            const Rect part = mappedAround(*toTexels, piece, 2).intersection(all);
            if (!part.empty()) texels.push_back(part);
        }
        // A picture of which nothing shows is not rendered at all, yet its callback is dropped
        // like the others, so each serves once.
        if (!texels.empty()) item.render(texels, whole);
        item.render = nullptr;
        // Rendering may have changed the picture since add() took the stamp, and looksLike() would
        // go by the old one.
        item.stamp = item.material.texture->stamp();
    }
}

// Works the mapping out from the first three points alone, so it holds for an item whose other
// points follow the same one, as in a quad. If a quad from x = 10 to 110 shows a texture 200
// texels wide, the scale is 2 and the offset -20, so x = 60 falls on texel 100.
std::optional<glm::mat3> DrawList::texelsOf(const Item& item) const {
    const Texture* texture = item.material.texture.get();
    if (!texture || item.count < 3) return std::nullopt;
    const Batcher::Point* corner = &points[item.first];
    const glm::mat2 axes(corner[1].position - corner[0].position, corner[2].position - corner[0].position);
    const glm::mat2 uvAxes(corner[1].uv - corner[0].uv, corner[2].uv - corner[0].uv);
    // A triangle without area, on the screen or in the picture, has no usable inverse.
    if (std::abs(glm::determinant(axes)) < 1e-9f || std::abs(glm::determinant(uvAxes)) < 1e-9f) return std::nullopt;
    const glm::mat2 toTexels =
        glm::mat2(Vec2(texture->size().x, 0), Vec2(0, texture->size().y)) * uvAxes * glm::inverse(axes);
    const Vec2 offset = corner[0].uv * texture->size() - toTexels * corner[0].position;
    return glm::mat3(Vec3(toTexels[0], 0), Vec3(toTexels[1], 0), Vec3(offset, 1));
}

bool DrawList::Item::looksLike(const Item& other, const DrawList& list, const DrawList& otherList) const {
    return stamp == other.stamp && drawnAs(other, list, otherList);
}

// Leaves the texture itself out of the comparison; looksLike() covers that by the stamp.
bool DrawList::Item::drawnAs(const Item& other, const DrawList& list, const DrawList& otherList) const {
    const Batcher::Material& a = material;
    const Batcher::Material& b = other.material;
    if (count != other.count || clearColor != other.clearColor || bounds != other.bounds || a.glyphs != b.glyphs ||
        a.minified != b.minified || a.smoothed != b.smoothed || a.blended != b.blended || a.hueShift != b.hueShift ||
        a.clip != b.clip) {
        return false;
    }
    // A clear has no points, so the arrays are not indexed for it. The points are compared bit by
    // bit, by which 0 and -0 differ.
    return count == 0 ||
           std::memcmp(&list.points[first], &otherList.points[other.first], count * sizeof(Batcher::Point)) == 0;
}

void Batcher::pointAt(const std::vector<Point>& points) const {
    if (points.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Expects colours already multiplied by their alpha, hence the factor of one for the source.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);

    glBindVertexArray(0);
    // With no buffer bound, the pointers below are addresses in ordinary memory, so `points` may
    // not be moved or freed before the last draw call that uses it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Point), &points.data()->position);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Point), &points.data()->uv);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Point), &points.data()->color);
    for (GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

// Leaves the scissor test on, so a rectangle has to be set before anything is drawn; apply() and
// clearNow() both do so.
void Batcher::bindSurface() const {
    if (target_) {
        target_->bindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(viewport_.min.x, viewport_.min.y, viewport_.size().x, viewport_.size().y);
    glEnable(GL_SCISSOR_TEST);
}

void Batcher::apply(const Material& material, const Rect& within, Vec2 shift) const {
    const Clip& clip = material.clip;
    const bool shifted = material.hueShift != HueShift{};
    const Program& program =
        programFor(material.texture || material.glyphs.has_value(), material.smoothed, shifted, clip.radius > 0);
    glUseProgram(program.handle);
    // Takes the shift back out, because the points count from the list's own origin: a viewport at
    // (300, 0) with a shift of (300, 0) gives (0, 0). In flush() the shift is zero and the points
    // are in the viewport's own coordinates.
    const Vec2 low = viewport_.min - shift;
    glUniform4f(program.viewport, low.x, low.y, viewport_.size().x, viewport_.size().y);
    // The hue is in degrees, and the shader counts in sixths of a turn: 120 becomes 2.
    if (shifted) glUniform2f(program.hueShift, material.hueShift.hue / 60, material.hueShift.saturation);
    if (clip.radius > 0) {
        // The half size less the radius, which leaves the box that the rounded corners are
        // measured from: 100 by 40 with radius 10 gives 40 and 10.
        const Vec2 reach = clip.rounded.size() / 2.f - clip.radius;
        const Vec2 centre = clip.rounded.centre();
        glUniform4f(program.clipBox, centre.x, centre.y, reach.x, reach.y);
        glUniform1f(program.clipRadius, clip.radius);
    }

    if (material.texture) material.texture->bind(material.minified);
    if (material.glyphs) GlyphAtlas::instance().bind(*material.glyphs);
    if (material.blended) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    // Clip and `within` are cut in the list's pixels first, and only the result is moved to the
    // surface.
    const Rect shown = clip.pixels.intersection(within);
    scissor({shown.min + shift, shown.max + shift});
}

}  // namespace engine
