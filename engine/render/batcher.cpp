#include "engine/render/batcher.h"

#include "engine/render/gl.h"
#include "engine/render/glyph_atlas.h"

#include <fmt/format.h>

#include <cstring>

namespace engine {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 pointUv;
layout(location = 2) in vec4 pointColor;
uniform vec4 viewport;
out vec2 uv;
out vec4 color;

void main() {
    uv = pointUv;
    color = pointColor;
    gl_Position = vec4((position - viewport.xy) / viewport.zw * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
in vec2 uv;
in vec4 color;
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
    float outside = length(max(abs(gl_FragCoord.xy - clipBox.xy) - clipBox.zw, 0.0)) - clipRadius;
    result *= clamp(0.5 - outside, 0.0, 1.0);
#endif
})";

struct Program {
    GLuint handle = 0;
    GLint viewport, hueShift, clipBox, clipRadius;
};

const Program& programFor(bool textured, bool smoothed, bool shifted, bool rounded) {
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

void scissor(const Rect& pixels) {
    const glm::ivec2 size = glm::max(pixels.size(), Vec2(0));
    glScissor(pixels.min.x, pixels.min.y, size.x, size.y);
}

}  // namespace

Batcher::Batcher(Texture* target, const Rect& viewport) : target_(target), viewport_(viewport) { gl::requireContext(); }

Batcher::Batcher(DrawList& list, const Rect& viewport) : list_(&list), viewport_(viewport) {}

std::span<Batcher::Point> Batcher::add(const Material& material, size_t count) {
    if (list_) {
        const uint64_t stamp = material.texture  ? material.texture->stamp()
                               : material.glyphs ? GlyphAtlas::instance().stamp()
                                                 : 0;
        list_->items.push_back({.material = material, .stamp = stamp, .first = list_->points.size(), .count = count});
        list_->points.resize(list_->points.size() + count);
        return std::span(list_->points).last(count);
    }
    if (batches_.empty() || batches_.back().material != material) batches_.push_back({material, points_.size(), 0});
    batches_.back().count += count;
    points_.resize(points_.size() + count);
    return std::span(points_).last(count);
}

void Batcher::clear(const Rect& pixels, Vec4 color) {
    if (list_) {
        finishItems();
        list_->items.push_back({.clearColor = color, .bounds = pixels});
        unfinished_ = list_->items.size();
        return;
    }
    flush();
    bindSurface();
    clearNow(pixels, color);
}

void Batcher::clearNow(const Rect& pixels, Vec4 color) const {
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

void Batcher::draw(const DrawList& list, const Rect& within) {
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
    for (const DrawList::Item& item : list.items) {
        const Rect reach = item.bounds.intersection(within);
        if (reach.empty()) {
            drawRun();
            continue;
        }
        if (item.clearColor) {
            drawRun();
            clearNow({reach.min + shift, reach.max + shift}, *item.clearColor);
            continue;
        }
        if (run && (run->material != item.material || runEnd != item.first)) drawRun();
        if (!run) run = &item;
        runEnd = item.first + item.count;
    }
    drawRun();
}

bool DrawList::Item::looksLike(const Item& other, const DrawList& list, const DrawList& otherList) const {
    return stamp == other.stamp && drawnAs(other, list, otherList);
}

bool DrawList::Item::drawnAs(const Item& other, const DrawList& list, const DrawList& otherList) const {
    const Batcher::Material& a = material;
    const Batcher::Material& b = other.material;
    if (count != other.count || clearColor != other.clearColor || bounds != other.bounds || a.glyphs != b.glyphs ||
        a.minified != b.minified || a.smoothed != b.smoothed || a.blended != b.blended || a.hueShift != b.hueShift ||
        a.clip != b.clip) {
        return false;
    }
    return count == 0 ||
           std::memcmp(&list.points[first], &otherList.points[other.first], count * sizeof(Batcher::Point)) == 0;
}

void Batcher::pointAt(const std::vector<Point>& points) const {
    if (points.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);

    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Point), &points.data()->position);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Point), &points.data()->uv);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Point), &points.data()->color);
    for (GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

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
        programFor(material.texture || material.glyphs, material.smoothed, shifted, clip.radius > 0);
    glUseProgram(program.handle);
    const Vec2 low = viewport_.min - shift;
    glUniform4f(program.viewport, low.x, low.y, viewport_.size().x, viewport_.size().y);
    if (shifted) glUniform2f(program.hueShift, material.hueShift.hue / 60, material.hueShift.saturation);
    if (clip.radius > 0) {
        const Vec2 reach = clip.rounded.size() / 2.f - clip.radius;
        const Vec2 centre = clip.rounded.centre() + shift;
        glUniform4f(program.clipBox, centre.x, centre.y, reach.x, reach.y);
        glUniform1f(program.clipRadius, clip.radius);
    }

    if (material.texture) material.texture->bind(material.minified);
    if (material.glyphs) GlyphAtlas::instance().bind();
    if (material.blended) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    const Rect shown = clip.pixels.intersection(within);
    scissor({shown.min + shift, shown.max + shift});
}

}  // namespace engine
