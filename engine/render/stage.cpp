#include "engine/render/stage.h"

#include "engine/core/jobs.h"
#include "engine/render/changes.h"
#include "engine/render/gl.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace engine {
namespace {

constexpr uint32_t kUnused = ~0u;
/// In the camera's space.
constexpr Vec3 kToLight{-0.42f, 0.6f, -0.68f};
constexpr Color kOutlineShade{0.56f, 0.47f, 0.56f};
/// The colour of outlines is that of their points.
const Material kOutline{.lit = false};
/// A software rasteriser sets triangles up on this thread and fills them on others only once they are flushed: handing
/// them over in parts lets it fill one part while this thread sets up the next.
constexpr size_t kTrianglesPerFlush = 10'000;
/// How far, in pixels and in the line's widths, a straight piece of outline may stray from the rim that it stands for.
constexpr float kRimStrayPixels = 0.25f;
constexpr float kRimStrayWidths = 0.25f;
/// The most pieces of rim that one piece of outline stands for.
constexpr size_t kRimPiecesJoined = 12;
/// Below this many points and triangles a piece of the gathering costs more to hand to a worker than to do here.
constexpr size_t kLeastGatheredApart = 4'000;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 pointColor;
layout(location = 2) in vec3 pointUvLight;
out vec4 color;
out vec3 uvLight;

void main() {
    color = pointColor;
    uvLight = pointUvLight;
    gl_Position = position;
})";

constexpr std::string_view kFragmentShader = R"(
in vec4 color;
in vec3 uvLight;
uniform sampler2D picture;
out vec4 result;

void main() {
    result = color;
#if TEXTURED
    vec4 texel = texture(picture, uvLight.xy);
#if ALPHA_TEST || ALPHA_BLEND || ALPHA_PREMULTIPLY
    texel.rgb /= max(texel.a, 0.004);
#endif
    result *= texel;
#endif
#if LIT
    result.rgb *= mix(vec3(0.89, 0.85, 0.92), vec3(1.0), clamp(uvLight.z * 5.0 - 0.3, 0.0, 1.0));
#endif
#if ALPHA_TEST
    if (result.a < 0.5) discard;
#endif
#if ALPHA_PREMULTIPLY
    result.rgb *= result.a;
#elif !ALPHA_BLEND
    result.a = 1.0;
#endif
})";

GLuint programFor(const Material& m) {
    static GLuint programs[2][2][2][2][2];
    const bool textured = m.mainTexture != nullptr;
    GLuint& program = programs[textured][m.lit][m.alphaTest][m.alphaBlend][m.alphaPremultiply];
    if (!program) {
        program = gl::buildProgram(kVertexShader, kFragmentShader,
                                   fmt::format("#define TEXTURED {:d}\n#define LIT {:d}\n#define ALPHA_TEST {:d}\n"
                                               "#define ALPHA_BLEND {:d}\n#define ALPHA_PREMULTIPLY {:d}",
                                               textured, m.lit, m.alphaTest, m.alphaBlend, m.alphaPremultiply));
    }
    return program;
}

GLenum glFactor(Material::Factor factor) {
    using enum Material::Factor;
    return factor == Zero          ? GL_ZERO
           : factor == One         ? GL_ONE
           : factor == SourceAlpha ? GL_SRC_ALPHA
                                   : GL_ONE_MINUS_SRC_ALPHA;
}

void apply(const Material& material) {
    glUseProgram(programFor(material));
    if (material.mainTexture) material.mainTexture->bind(true);
    glDepthMask(material.zWrite);
    // A blended surface often lies exactly on another: a paint on the skin, a shadow on the floor.
    for (GLenum feature : {GL_BLEND, GL_POLYGON_OFFSET_FILL}) {
        material.dstBlend == Material::Factor::Zero ? glDisable(feature) : glEnable(feature);
    }
    glBlendFuncSeparate(glFactor(material.srcBlend), glFactor(material.dstBlend), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// Whether `apply` would set the same for both.
bool drawnAlike(const Material& a, const Material& b) {
    return a.mainTexture == b.mainTexture && a.lit == b.lit && a.alphaTest == b.alphaTest &&
           a.alphaBlend == b.alphaBlend && a.alphaPremultiply == b.alphaPremultiply && a.zWrite == b.zWrite &&
           a.srcBlend == b.srcBlend && a.dstBlend == b.dstBlend;
}

/// The same as `m * Vec4(p, 1)`, written out, as glm's own product is not inlined into the loop over every point.
Vec4 projected(const Mat4& m, Vec3 p) { return m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3]; }

float distanceToSegment(auto point, auto from, auto to) {
    const auto along = to - from;
    const float length = glm::dot(along, along);
    const float share = length > 0 ? std::clamp(glm::dot(point - from, along) / length, 0.f, 1.f) : 0.f;
    return glm::distance(point, from + along * share);
}

/// A bit for each side of the view that the point lies beyond.
uint8_t sidesBeyond(Vec4 clip) {
    return (clip.x < -clip.w) | (clip.x > clip.w) << 1 | (clip.y < -clip.w) << 2 | (clip.y > clip.w) << 3;
}

}  // namespace

Stage::Stage(Vec3 eye, Quat orientation, const Mat4& worldToClip, Vec2 pixels)
    : eye_(eye),
      orientation_(orientation),
      worldToClip_(worldToClip),
      halfPixels_(pixels / 2.f),
      toLight_(orientation * kToLight) {}

void Stage::add(const Material& material, size_t pointCount, Placing place, std::span<const uint32_t> indices,
                float scale) {
    if (!material.zWrite && material.color.a <= 0) return;
    surfaces_.push_back({.material = material,
                         .pointCount = pointCount,
                         .place = std::move(place),
                         .indices = indices,
                         .side = material.doubleSided ? Side::Both : Side::Front,
                         .scale = scale});
}

void Stage::addQuads(std::shared_ptr<Texture> texture, std::span<const Point> corners, bool additive) {
    Material material{.mainTexture = std::move(texture), .lit = false};
    material.setMode(Material::Mode::Fade);
    if (additive) material.dstBlend = Material::Factor::One;
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i + 3 < corners.size(); i += 4)
        indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    surfaces_.push_back({.material = std::move(material),
                         .pointCount = corners.size(),
                         .place = [corners = std::vector(corners.begin(), corners.end())](
                                      std::span<Point> points) { std::ranges::copy(corners, points.begin()); },
                         .ownIndices = std::move(indices),
                         .side = Side::Both,
                         .scale = 1});
}

namespace {

/// The first surface of each piece, and the end of the last: runs of about equal cost.
std::vector<size_t> pieceStarts(size_t surfaceCount, const auto& cost, size_t mostPieces) {
    size_t total = 0;
    for (size_t i = 0; i < surfaceCount; ++i) total += cost(i);
    const size_t pieces = std::clamp<size_t>(total / kLeastGatheredApart, 1, std::max<size_t>(mostPieces, 1));
    std::vector<size_t> firstOfPiece{0};
    size_t sum = 0;
    for (size_t i = 0; i < surfaceCount && firstOfPiece.size() < pieces; ++i) {
        sum += cost(i);
        if (sum * pieces >= total * firstOfPiece.size()) firstOfPiece.push_back(i + 1);
    }
    firstOfPiece.push_back(surfaceCount);
    return firstOfPiece;
}

}  // namespace

// The surfaces are split into runs of about equal cost, one for each piece, which are gathered at once and drawn in
// the order in which they were added, as though one thread had gathered them all. Those of the first queue are drawn
// first and in that order, so each piece's go to the driver as soon as the pieces up to it are gathered, while the
// workers gather the rest.
void Stage::gatherAndSubmit() {
    const std::vector<size_t> firstOfPiece = splitIntoPieces();
    gatherers_.assign(firstOfPiece.size() - 1, Gatherer(*this));
    jobs::forEach(
        gatherers_.size(),
        [&](size_t piece) {
            for (size_t i = firstOfPiece[piece]; i < firstOfPiece[piece + 1]; ++i) gatherers_[piece].add(surfaces_[i]);
            gatherers_[piece].finish();
        },
        [&](size_t piece) { submit(firstDraws(piece)); });
    submit(laterDraws());
}

std::vector<Stage::Draw> Stage::gatherAll(std::vector<Placed>& placed, const std::vector<Placed*>& before) {
    const std::vector<size_t> firstOfPiece = splitIntoPieces();
    gatherers_.assign(firstOfPiece.size() - 1, Gatherer(*this));
    placed.resize(surfaces_.size());
    jobs::forEach(gatherers_.size(), [&](size_t piece) {
        for (size_t i = firstOfPiece[piece]; i < firstOfPiece[piece + 1]; ++i)
            gatherers_[piece].add(surfaces_[i], &placed[i], before[i]);
        gatherers_[piece].finish();
    });
    std::vector<Draw> draws;
    for (size_t piece = 0; piece < gatherers_.size(); ++piece)
        std::ranges::copy(firstDraws(piece), back_inserter(draws));
    std::ranges::copy(laterDraws(), back_inserter(draws));
    return draws;
}

std::vector<size_t> Stage::splitIntoPieces() {
    const auto cost = [&](size_t i) {
        const Surface& surface = surfaces_[i];
        return surface.pointCount + (surface.indices.size() + surface.ownIndices.size()) / 3;
    };
    firstQueue_ = Material::kBlendedQueue;
    for (const Surface& surface : surfaces_) firstQueue_ = std::min(firstQueue_, surface.material.queue());
    return pieceStarts(surfaces_.size(), cost, mostPieces);
}

bool Stage::drawnFirst(const Draw& draw) const {
    // Blended surfaces are drawn by distance, and so only once all are gathered.
    return firstQueue_ < Material::kBlendedQueue && draw.material.queue() == firstQueue_;
}

const std::vector<Stage::Draw>& Stage::firstDraws(size_t piece) {
    draws_.clear();
    for (Draw& draw : gatherers_[piece].draws_) {
        draw.gatherer = piece;
        if (drawnFirst(draw)) draws_.push_back(draw);
    }
    return draws_;
}

const std::vector<Stage::Draw>& Stage::laterDraws() {
    // All outlines follow all surfaces, however the surfaces were split.
    draws_.clear();
    for (bool outlines : {false, true}) {
        for (uint32_t piece = 0; piece < gatherers_.size(); ++piece) {
            Gatherer& gatherer = gatherers_[piece];
            for (Draw& draw : outlines ? std::span(&gatherer.outlines_, gatherer.outlines_.indexCount > 0)
                                       : std::span(gatherer.draws_)) {
                draw.gatherer = piece;
                if (outlines || !drawnFirst(draw)) draws_.push_back(draw);
            }
        }
    }
    std::ranges::stable_sort(draws_, {}, [](const Draw& draw) {
        const int queue = draw.material.queue();
        return std::pair(queue, queue >= Material::kBlendedQueue ? -draw.distance : 0);
    });
    return draws_;
}

void Stage::Gatherer::add(const Surface& surface, Placed* placed, Placed* before) {
    const Material& material = surface.material;
    placed_.resize(surface.pointCount);
    surface.place(placed_);
    if (placed && before && before->points.size() == placed_.size() &&
        (placed_.empty() || std::memcmp(before->points.data(), placed_.data(), placed_.size() * sizeof(Point)) == 0)) {
        return reuse(*before, *placed);
    }
    const size_t corner = corners_.size(), index = indices_.size(), draw = draws_.size(),
                 outlineIndex = outlineIndices_.size();
    covered_ = placed;
    if (placed)
        *placed = {.bounds = {Vec2(std::numeric_limits<float>::max()), Vec2(-std::numeric_limits<float>::max())}};
    const std::span<const uint32_t> indices = surface.ownIndices.empty() ? surface.indices : surface.ownIndices;
    addDraw(material, placed_, indices, surface.side);
    if (material.outline > 0 && material.zWrite) addOutline(material, placed_, indices, surface.scale);
    covered_ = nullptr;
    if (placed) keep(*placed, corner, index, draw, outlineIndex);
}

void Stage::Gatherer::keep(Placed& placed, size_t corner, size_t index, size_t draw, size_t outlineIndex) const {
    placed.points = placed_;
    placed.corners.assign(corners_.begin() + corner, corners_.end());
    const auto base = static_cast<uint32_t>(corner);
    for (size_t i = index; i < indices_.size(); ++i) placed.indices.push_back(indices_[i] - base);
    for (size_t i = outlineIndex; i < outlineIndices_.size(); ++i)
        placed.outlineIndices.push_back(outlineIndices_[i] - base);
    for (size_t i = draw; i < draws_.size(); ++i) {
        placed.draws.push_back(draws_[i]);
        placed.draws.back().firstIndex -= index;
    }
}

void Stage::Gatherer::reuse(Placed& before, Placed& placed) {
    const auto base = static_cast<uint32_t>(corners_.size());
    const size_t index = indices_.size();
    corners_.insert(corners_.end(), before.corners.begin(), before.corners.end());
    for (const uint32_t i : before.indices) indices_.push_back(i + base);
    for (const uint32_t i : before.outlineIndices) outlineIndices_.push_back(i + base);
    for (Draw draw : before.draws) {
        draw.firstIndex += index;
        draws_.push_back(std::move(draw));
    }
    placed = {.points = placed_,
              .bounds = before.bounds,
              .anywhere = before.anywhere,
              .corners = std::move(before.corners),
              .indices = std::move(before.indices),
              .outlineIndices = std::move(before.outlineIndices),
              .draws = std::move(before.draws)};
}

// Only the rim of a surface as the eye sees it needs a line. The rim runs where the points turn from facing the eye to
// facing away, which is where each triangle's edges change sign; from there a band as wide as the line stands out
// across the line of sight, as the rim of a copy swollen by that width would. This needs a few triangles on each rim,
// where the swollen copy needed every triangle of the far side. And since a small solid far off has many pieces of rim
// to a pixel, runs of pieces that lie nearly straight in the picture are drawn as one.
void Stage::Gatherer::addOutline(const Material& material, std::span<const Point> points,
                                 std::span<const uint32_t> indices, float scale) {
    const float width = material.outline * scale;
    const Vec3 eye = stage_->eye_;
    const Mat4& worldToClip = stage_->worldToClip_;
    const Vec2 halfPixels = stage_->halfPixels_;
    facing_.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        facing_[i] = glm::dot(points[i].normal, eye - points[i].position) > 0 ? 1 : 0;

    rimTriangles_.clear();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int facingCorners = facing_[indices[i]] + facing_[indices[i + 1]] + facing_[indices[i + 2]];
        if (facingCorners == 1 || facingCorners == 2) rimTriangles_.push_back(i);
    }
    if (rimTriangles_.empty()) return;

    // An edge between two triangles is crossed once for both, so that their pieces of band share the two points there.
    // Each triangle crosses two edges, so the table stays at most half full.
    const size_t slots = std::bit_ceil(4 * rimTriangles_.size());
    crossed_.assign(slots, {kUnused, 0});
    const auto rim = [&](uint32_t a, uint32_t b) {
        if (a > b) std::swap(a, b);
        for (size_t slot = (a * 0x9e3779b1u ^ b) & (slots - 1);; slot = (slot + 1) & (slots - 1)) {
            auto& [from, at] = crossed_[slot];
            if (from == a && band_[at].to == b) return at;
            if (from != kUnused) continue;
            from = a;
            at = static_cast<uint32_t>(band_.size());
            band_.push_back({.to = b});
            break;
        }
        const Point &start = points[a], &end = points[b];
        const float awayStart = glm::dot(start.normal, eye - start.position);
        const float awayEnd = glm::dot(end.normal, eye - end.position);
        const float share = std::clamp(awayStart / (awayStart - awayEnd), 0.f, 1.f);
        Point inner{.position = glm::mix(start.position, end.position, share),
                    .normal = glm::mix(start.normal, end.normal, share),
                    .color = material.outlineColor.value_or(mix(start.color, end.color, share) * material.color *
                                                            kOutlineShade)};
        const Vec3 sight = glm::normalize(eye - inner.position);
        const Vec3 across = inner.normal - sight * glm::dot(inner.normal, sight);
        const float length = glm::length(across);
        Point outer = inner;
        if (length > 1e-6f) outer.position += across * (width / length);
        Crossing& crossing = band_.back();
        crossing.point = static_cast<uint32_t>(bandPoints_.size());
        const Vec4 seenInner = projected(worldToClip, inner.position),
                   seenOuter = projected(worldToClip, outer.position);
        if (seenInner.w > 0 && seenOuter.w > 0) {
            crossing.inner = Vec2(seenInner) / seenInner.w * halfPixels;
            crossing.outer = Vec2(seenOuter) / seenOuter.w * halfPixels;
        } else {
            crossing.meeting = 3;
        }
        bandPoints_.push_back(inner);
        bandPoints_.push_back(outer);
        return static_cast<uint32_t>(band_.size() - 1);
    };

    band_.clear();
    bandPoints_.clear();
    bandIndices_.clear();
    pieces_.clear();
    for (const size_t i : rimTriangles_) {
        const uint32_t corner[3] = {indices[i], indices[i + 1], indices[i + 2]};
        std::array<uint32_t, 2> ends;
        uint32_t count = 0;
        for (int edge = 0; edge < 3; ++edge) {
            const uint32_t a = corner[edge], b = corner[(edge + 1) % 3];
            if (facing_[a] != facing_[b]) ends[count++] = rim(a, b);
        }
        const auto piece = static_cast<uint32_t>(pieces_.size());
        pieces_.push_back(ends);
        for (const uint32_t end : ends) {
            Crossing& crossing = band_[end];
            if (crossing.meeting < 2) crossing.pieces[crossing.meeting] = piece;
            crossing.meeting = std::min(crossing.meeting + 1, 3);
        }
    }

    // The rim runs from crossing to crossing. Each run is followed from a point where it must break, if it has one,
    // or else from anywhere round its loop.
    traced_.assign(pieces_.size(), 0);
    for (bool loops : {false, true}) {
        for (uint32_t piece = 0; piece < pieces_.size(); ++piece) {
            if (traced_[piece]) continue;
            for (const uint32_t end : pieces_[piece]) {
                if (loops || band_[end].meeting != 2) {
                    traceRim(end, piece, width);
                    break;
                }
            }
        }
    }
    addTriangles(kOutline, bandPoints_, bandIndices_, Side::Both, outlineIndices_);
}

void Stage::Gatherer::traceRim(uint32_t from, uint32_t piece, float width) {
    chain_.assign(1, from);
    for (uint32_t at = from;;) {
        traced_[piece] = 1;
        at = pieces_[piece][0] == at ? pieces_[piece][1] : pieces_[piece][0];
        chain_.push_back(at);
        const Crossing& crossing = band_[at];
        if (at == from || crossing.meeting != 2) break;
        piece = crossing.pieces[0] == piece ? crossing.pieces[1] : crossing.pieces[0];
        if (traced_[piece]) break;
    }
    for (size_t start = 0; start + 1 < chain_.size();) {
        size_t end = start + 1;
        while (end + 1 < chain_.size() && end - start < kRimPiecesJoined && straightEnough(start, end + 1, width))
            ++end;
        const uint32_t a = band_[chain_[start]].point, b = band_[chain_[end]].point;
        bandIndices_.insert(bandIndices_.end(), {a, a + 1, b + 1, a, b + 1, b});
        start = end;
    }
}

bool Stage::Gatherer::straightEnough(size_t from, size_t to, float width) const {
    const Crossing &start = band_[chain_[from]], &end = band_[chain_[to]];
    if (start.meeting == 3 || end.meeting == 3) return false;
    const Point &startPoint = bandPoints_[start.point], &endPoint = bandPoints_[end.point];
    for (size_t i = from + 1; i < to; ++i) {
        const Crossing& between = band_[chain_[i]];
        const Point& point = bandPoints_[between.point];
        const float share = float(i - from) / float(to - from);
        const Color expected = mix(startPoint.color, endPoint.color, share);
        const float colorStray = std::max({std::abs(point.color.r - expected.r), std::abs(point.color.g - expected.g),
                                           std::abs(point.color.b - expected.b)});
        if (colorStray > 1 / 255.f || distanceToSegment(between.inner, start.inner, end.inner) > kRimStrayPixels ||
            distanceToSegment(between.outer, start.outer, end.outer) > kRimStrayPixels ||
            distanceToSegment(point.position, startPoint.position, endPoint.position) > kRimStrayWidths * width)
            return false;
    }
    return true;
}

void Stage::Gatherer::addDraw(const Material& material, std::span<const Point> points,
                              std::span<const uint32_t> indices, Side side) {
    const size_t first = indices_.size();
    addTriangles(material, points, indices, side, indices_);
    if (indices_.size() > first)
        draws_.push_back({material, first, indices_.size() - first, corners_.back().clipPosition.w});
}

void Stage::Gatherer::finish() {
    outlines_ = {.material = kOutline, .firstIndex = indices_.size(), .indexCount = outlineIndices_.size()};
    indices_.insert(indices_.end(), outlineIndices_.begin(), outlineIndices_.end());
}

void Stage::Gatherer::addTriangles(const Material& material, std::span<const Point> points,
                                   std::span<const uint32_t> indices, Side side, std::vector<uint32_t>& into) {
    const Vec3 eye = stage_->eye_, toLight = stage_->toLight_;
    const Mat4& worldToClip = stage_->worldToClip_;
    projected_.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec4 clip = projected(worldToClip, points[i].position);
        projected_[i] = {clip, kUnused, sidesBeyond(clip)};
    }
    std::vector<Projected>& projected = projected_;

    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (projected[a].beyond & projected[b].beyond & projected[c].beyond) continue;
        const Vec3 origin = points[a].position;
        const bool front =
            glm::dot(glm::cross(points[b].position - origin, points[c].position - origin), eye - origin) > 0;
        if (side == (front ? Side::Back : Side::Front)) continue;
        if (covered_) cover({projected[a].clip, projected[b].clip, projected[c].clip});
        for (uint32_t index : {a, b, c}) {
            if (projected[index].corner == kUnused) {
                const Point& point = points[index];
                projected[index].corner = corners_.size();
                corners_.push_back(
                    {projected[index].clip, point.color * material.color, point.uv, glm::dot(point.normal, toLight)});
            }
            into.push_back(projected[index].corner);
        }
    }
}

void Stage::Gatherer::cover(std::initializer_list<Vec4> clips) {
    // Near the eye the picture of a point runs off without bound.
    constexpr float kNearest = 1e-3f;
    for (const Vec4& clip : clips) {
        if (clip.w < kNearest) {
            covered_->anywhere = true;
            return;
        }
        const Vec2 seen = Vec2(clip) / clip.w * stage_->halfPixels_;
        covered_->bounds = {glm::min(covered_->bounds.min, seen), glm::max(covered_->bounds.max, seen)};
    }
}

namespace {

Rect aroundAll(std::span<const Rect> rects) {
    Rect around = rects.front();
    for (const Rect& rect : rects) around = {glm::min(around.min, rect.min), glm::max(around.max, rect.max)};
    return around;
}

/// The parts of `around` that none of `parts` covers.
std::vector<Rect> holesIn(const Rect& around, std::span<const Rect> parts) {
    std::vector<Rect> holes{around}, next;
    for (const Rect& part : parts) {
        next.clear();
        for (const Rect& hole : holes) subtract(hole, part, next);
        std::swap(holes, next);
    }
    return holes;
}

}  // namespace

void Stage::drawInto(Texture& target, Color background, std::span<const Rect> within) {
    gl::requireContext();
    const Rect around = within.empty() ? Rect{{0, 0}, target.size()} : aroundAll(within);
    bindTarget(target, background, around, within.empty() ? std::vector<Rect>{} : holesIn(around, within));
    if (!surfaces_.empty()) gatherAndSubmit();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_DEPTH_TEST);
}

bool Stage::Memory::Surface::sameSource(const Surface& other) const {
    const Material &a = material, &b = other.material;
    return textureStamp == other.textureStamp && indices == other.indices && indexCount == other.indexCount &&
           ownIndices == other.ownIndices && side == other.side && scale == other.scale && a.color == b.color &&
           a.lit == b.lit && a.doubleSided == b.doubleSided && a.outline == b.outline &&
           a.outlineColor == b.outlineColor && a.mode == b.mode && a.renderType == b.renderType &&
           a.srcBlend == b.srcBlend && a.dstBlend == b.dstBlend && a.zWrite == b.zWrite && a.alphaTest == b.alphaTest &&
           a.alphaBlend == b.alphaBlend && a.alphaPremultiply == b.alphaPremultiply && a.renderQueue == b.renderQueue;
}

size_t Stage::Memory::Surface::drawsFirst(int firstQueue) const {
    return firstQueue < Material::kBlendedQueue && material.queue() == firstQueue ? placed.draws.size() : 0;
}

bool Stage::Memory::Surface::operator==(const Surface& other) const {
    const std::vector<Point>&mine = placed.points, &theirs = other.placed.points;
    return sameSource(other) && mine.size() == theirs.size() &&
           (mine.empty() || std::memcmp(mine.data(), theirs.data(), mine.size() * sizeof(Point)) == 0);
}

void Stage::bindTarget(Texture& target, Color background, const Rect& within, std::span<const Rect> hidden,
                       Texture* backdrop) {
    const glm::ivec2 size = target.size();
    target.bindAsTarget(background.a >= 1);
    glViewport(0, 0, size.x, size.y);
    const glm::ivec2 low = within.min, high = within.max;
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    glDepthMask(GL_TRUE);
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    if (backdrop) {
        target.copyDrawingFrom(*backdrop, within);
    } else {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Where nothing will show, the nearest depth leaves next to nothing to shade; that costs less than drawing the
    // parts that show one by one, each of which would take every triangle again.
    glClearDepthf(0);
    for (const Rect& hole : hidden) {
        const Rect part = hole.intersection(within);
        if (part.empty()) continue;
        glScissor(part.min.x, part.min.y, part.size().x, part.size().y);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glClearDepthf(1);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glPolygonOffset(-1, -2);
    glActiveTexture(GL_TEXTURE0);
    for (GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

void Stage::drawChangesInto(Texture& target, Color background, Memory& memory, std::span<const Rect> within) {
    gl::requireContext();
    const Rect all{{0, 0}, target.size()};
    Memory now;
    now.worldToClip = worldToClip_;
    now.eye = eye_;
    now.background = background;
    now.drawn = within.empty() ? std::vector{all} : std::vector(within.begin(), within.end());
    now.valid = true;
    const bool sameView = memory.valid && memory.worldToClip == now.worldToClip && memory.eye == now.eye &&
                          memory.background == now.background;

    // What each surface is, but for where its points lie. One that was the same in the last frame, seen the same way,
    // need not be gathered again if its points lie where they did.
    now.surfaces_.reserve(surfaces_.size());
    std::vector<Placed*> before(surfaces_.size(), nullptr);
    for (size_t i = 0; i < surfaces_.size(); ++i) {
        const Surface& surface = surfaces_[i];
        Memory::Surface& seen = now.surfaces_.emplace_back(
            Memory::Surface{.material = surface.material,
                            .textureStamp = surface.material.mainTexture ? surface.material.mainTexture->stamp() : 0,
                            .indices = surface.indices.data(),
                            .indexCount = surface.indices.size(),
                            .ownIndices = surface.ownIndices,
                            .side = surface.side,
                            .scale = surface.scale});
        seen.material.mainTexture.reset();
        const bool alike =
            sameView && memory.surfaces_.size() == surfaces_.size() && memory.surfaces_[i].sameSource(seen);
        if (alike) before[i] = &memory.surfaces_[i].placed;
    }
    std::vector<Placed> placed;
    const std::vector<Draw> draws = gatherAll(placed, before);
    for (size_t i = 0; i < surfaces_.size(); ++i) now.surfaces_[i].placed = std::move(placed[i]);

    std::vector<Rect> changed;
    if (!sameView) {
        changed.push_back(all);
    } else {
        const auto pixelsOf = [&](const Memory::Surface& surface) {
            const Placed& seen = surface.placed;
            if (seen.anywhere) return all;
            // One that shows no triangle, and so covers nothing.
            if (seen.bounds.empty()) return Rect{};
            // Two pixels to spare for the rasteriser's rounding and the smoothing on the way to the screen.
            return Rect{glm::floor(seen.bounds.min + halfPixels_) - 2.f,
                        glm::ceil(seen.bounds.max + halfPixels_) + 2.f};
        };
        forEachChange(std::span<const Memory::Surface>(memory.surfaces_),
                      std::span<const Memory::Surface>(now.surfaces_), std::equal_to<>(),
                      [&](const Memory::Surface* was, const Memory::Surface* is) {
                          for (const Memory::Surface* surface : {was, is}) {
                              if (surface) changed.push_back(pixelsOf(*surface));
                          }
                      });
        // What comes into sight holds nothing of use yet.
        for (const Rect& part : now.drawn) std::ranges::copy(holesIn(part, memory.drawn), back_inserter(changed));
    }
    const Rect around = aroundAll(now.drawn);
    const std::vector<Rect> parts = disjointRects(std::move(changed), around);
    const std::vector<Rect> hidden = holesIn(around, now.drawn);
    now.firstQueue = firstQueue_;
    if (sameView) {
        // One that draws nothing of the first queue, then or now, may change without touching the backdrop: a blended
        // shadow on the floor, or a part out of sight. (What the gathering took from one is equal to it, so one that
        // differs still holds its draws of the last frame.)
        const size_t both = std::min(memory.surfaces_.size(), now.surfaces_.size());
        for (; now.still < both; ++now.still) {
            const Memory::Surface &was = memory.surfaces_[now.still], &is = now.surfaces_[now.still];
            if (!(was == is) && (was.drawsFirst(memory.firstQueue) > 0 || is.drawsFirst(firstQueue_) > 0)) break;
        }
    }
    now.backdrop = std::move(memory.backdrop);
    const size_t still = memory.still;
    memory = std::move(now);
    const size_t kept = updateBackdrop(memory, target, background, draws, still, !parts.empty());
    if (parts.empty()) return;
    Texture* backdrop = kept > 0 ? memory.backdrop.picture.get() : nullptr;

    const uint64_t drawnBefore = target.stamp();
    for (const Rect& part : parts) {
        bindTarget(target, background, part, hidden, backdrop);
        bound_ = nullptr;
        applied_.reset();
        submit(std::span(draws).subspan(kept));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_DEPTH_TEST);
    target.setChangedParts(drawnBefore, parts);
}

size_t Stage::updateBackdrop(Memory& memory, Texture& target, Color background, std::span<const Draw> draws,
                             size_t stillBefore, bool drawing) {
    Memory::Backdrop& backdrop = memory.backdrop;
    // The first surfaces' draws come first, in the order of the surfaces, when they are of the first queue.
    const auto drawsOf = [&](size_t surfaces) {
        size_t count = 0;
        for (size_t i = 0; i < surfaces; ++i) count += memory.surfaces_[i].drawsFirst(firstQueue_);
        return count;
    };
    // While another queue is drawn first, the surfaces that it holds draw nothing first, and so may change unseen.
    const bool holds = backdrop.surfaces > 0 && backdrop.surfaces <= memory.still && backdrop.queue == firstQueue_ &&
                       backdrop.picture->size() == target.size();
    if (!holds) backdrop.surfaces = 0;
    // Drawn anew only for surfaces that stood still in the frame before too, which are likely to stay so.
    const size_t settled = std::min(memory.still, stillBefore);
    // And only where that holds more draws: each time costs all of them over all of the target.
    if (drawing && drawsOf(settled) > drawsOf(backdrop.surfaces)) {
        if (!backdrop.picture || backdrop.picture->size() != target.size())
            backdrop.picture = Texture::renderTarget(int(target.size().x), int(target.size().y));
        bindTarget(*backdrop.picture, background, {{0, 0}, target.size()});
        bound_ = nullptr;
        applied_.reset();
        submit(draws.first(drawsOf(settled)));
        backdrop.surfaces = settled;
        backdrop.queue = firstQueue_;
    }
    return drawsOf(backdrop.surfaces);
}

void Stage::submit(std::span<const Draw> draws) {
    for (size_t next = 0; next < draws.size();) {
        const Draw& draw = draws[next];
        const Gatherer& gatherer = gatherers_[draw.gatherer];
        if (bound_ != &gatherer) {
            const Corner& first = gatherer.corners_.front();
            glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), &first.clipPosition);
            glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), &first.color);
            glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, sizeof(Corner), &first.uv);
            bound_ = &gatherer;
        }
        if (!applied_ || !drawnAlike(*applied_, draw.material)) {
            apply(draw.material);
            applied_ = draw.material;
        }
        // Draws that follow on in the same indices and are drawn alike go to the driver as one.
        size_t count = draw.indexCount;
        for (++next; next < draws.size(); ++next) {
            const Draw& following = draws[next];
            if (following.gatherer != draw.gatherer || following.firstIndex != draw.firstIndex + count ||
                !drawnAlike(following.material, draw.material))
                break;
            count += following.indexCount;
        }
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, &gatherer.indices_[draw.firstIndex]);
        sinceFlush_ += count / 3;
        if (sinceFlush_ >= kTrianglesPerFlush) {
            glFlush();
            sinceFlush_ = 0;
        }
    }
}

}  // namespace engine
