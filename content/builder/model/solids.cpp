/*
 * Makes the solids that statements ask for and fits them into a figure. `solid` picks a maker by
 * the statement's verb, and each maker bends a grid of points into shape through `sheet`, in the
 * statement's own units and without normals. `place` must follow: it turns the triangles the right
 * way round, moves the points into the figure's space and works out the normals there. Closed
 * shapes repeat their first column as the last, so the points at the seam are doubled, and `place`
 * gives them a common normal.
 */
#include "content/builder/model/solids.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include <algorithm>
#include <functional>
#include <numbers>

#include "content/builder/core/error.h"

namespace content {
namespace {

using glm::vec2;
using glm::vec3;
using Point = Figure::Point;
using Surface = Figure::Surface;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kPiecesPerBend = 4;

// Counts in whole turns: 0 is (1, 0) and 0.25 is (0, 1).
vec2 onCircle(float turns) { return {std::cos(turns * kTurn), std::sin(turns * kTurn)}; }

int cornersFor(float radius, const Grain& grain) {
    // The gap between a circle and its polygon grows with the radius and shrinks with the square
    // of the corners, so the root keeps it near a quarter of the grain. A radius of 25 grains gets
    // 23 corners, and four times that gets 46.
    return std::clamp<int>(std::sqrt(radius / grain.size) * 4.6f * grain.fineness, 6, 48);
}

/// A sheet of `columns` × `rows` cells through the points that `at` gives for their corners.
Surface sheet(int columns, int rows, const std::function<Point(int column, int row)>& at) {
    Surface surface;
    for (int row = 0; row <= rows; ++row) {
        // `at` is called row by row from the first, which `tube` relies on.
        for (int column = 0; column <= columns; ++column) surface.points.push_back(at(column, row));
    }
    const auto addTriangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        const vec3 ab = surface.points[b].position - surface.points[a].position;
        const vec3 ac = surface.points[c].position - surface.points[a].position;
        // Leaves out triangles without area, such as those at a pole, where a whole row falls on
        // one point. The bound is relative, so the solid's size does not matter. The points stay,
        // even if nothing uses them.
        if (glm::length(glm::cross(ab, ac)) > 1e-5f * (glm::dot(ab, ab) + glm::dot(ac, ac)))
            surface.indices.insert(surface.indices.end(), {a, b, c});
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 4 columns a row has 5 points, so the cell in row 1, column 2 starts at point 7,
            // with 12 above it.
            const uint32_t corner = row * (columns + 1) + column, above = corner + columns + 1;
            addTriangle(corner, above, above + 1);
            addTriangle(corner, above + 1, corner + 1);
        }
    }
    return surface;
}

/// A curve through the points.
std::vector<vec3> smoothed(const std::vector<vec3>& points) {
    if (points.size() < 3) return points;
    // Past either end the end point is repeated, which gives the first and last bend the
    // neighbours they lack.
    const auto at = [&](int i) { return points[std::clamp<int>(i, 0, points.size() - 1)]; };
    std::vector<vec3> curve;
    for (int i = 0; i + 1 < std::ssize(points); ++i) {
        // Three points give two bends of four pieces and, with the end point added below, nine
        // points. The curve passes through all points given.
        for (int piece = 0; piece < kPiecesPerBend; ++piece)
            curve.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), float(piece) / kPiecesPerBend));
    }
    curve.push_back(points.back());
    return curve;
}

/// Its poles lie on z. With `wrap` the front shows a picture as if it were projected from +z, and the back carries on
/// whatever lies at the rim.
Surface ball(const Statement& statement, const Grain& grain) {
    const vec3 radii = statement.vector("size", vec3(1));
    const int columns = cornersFor(std::max(radii.x, radii.y), grain),
              rows = 2 * std::max(2, cornersFor(radii.z, grain) / 4);
    const vec3 wrap = statement.vector("wrap", vec3(0));
    const vec2 centre = statement.vector("at", vec3(0));
    return sheet(columns, rows, [&](int column, int row) {
        // The remainder makes the last column fall exactly on the first. The rows go half a turn,
        // from the pole at +z to the one at −z.
        const vec2 around = onCircle(float(column % columns) / columns), along = onCircle(0.5f * row / rows);
        Point point{radii * vec3(around * along.y, along.x)};
        // `at` also moves the ball itself, so balls with the same `wrap` in one setting share a
        // single projection. Behind the rim the factor stays 1, which holds the rim's place in the
        // picture.
        const vec2 seen = centre + vec2(radii) * around * (along.x > 0 ? along.y : 1);
        // The picture's bottom centre lies at x = 0, y = 0. With a `wrap` of 2 by 2, the place
        // (0.5, 1) shows (0.25, 0.5).
        if (wrap.x > 0) point.uv = vec2(0.5f, 1) - seen / vec2(wrap);
        return point;
    });
}

Surface box(const Statement& statement, const Grain& grain) {
    const vec3 half = statement.vector("size", vec3(1)) / 2.f;
    // Without `round` the edges still get a narrow bevel, one grain wide. No radius may exceed
    // half a side, or the corners would cross.
    const float radius = std::min({statement.number("round", grain.size), half.x, half.y, half.z});
    const int perQuarter = statement.has("round") ? 4 : 2;
    // The rows are two quarter turns, bottom and top, plus a single centre point at either end to
    // close the faces.
    const int columns = 4 * perQuarter, rows = 2 * perQuarter + 1;
    // Both ends of each quarter are included, so the right angles occur twice: with two steps a
    // quarter, steps 0 to 3 give 0, 0.25, 0.25 and 0.5 turns. The flat sides span the gap between
    // such twins.
    const auto turns = [&](int step) { return (step / perQuarter + float(step % perQuarter) / (perQuarter - 1)) / 4; };
    return sheet(columns, rows, [&](int column, int row) {
        if (row == 0 || row == rows) return Point{{0, row == 0 ? -half.y : half.y, 0}};
        const vec2 around = onCircle(turns(column % columns)), along = onCircle(turns(row - 1));
        // Taken from the middle of the quarter, where neither sign can be 0. The second quarter,
        // at 0.375 turns, gives (-1, 1).
        const vec2 quadrant = glm::sign(onCircle((column % columns / perQuarter + 0.5f) / 4));
        const vec3 corner = (half - radius) * vec3(quadrant.x, row > perQuarter ? 1 : -1, quadrant.y);
        return Point{corner + radius * vec3(around.x * along.y, -along.x, around.y * along.y)};
    });
}

/// The profile's points are a radius and a height.
Surface revolved(const std::vector<vec3>& profile, const Grain& grain) {
    // The widest point decides for all rows, as a sheet has the same columns throughout. The
    // profile must not be empty.
    const int columns = cornersFor(std::ranges::max(profile, {}, [](vec3 point) { return point.x; }).x, grain);
    return sheet(columns, profile.size() - 1, [&](int column, int row) {
        const vec2 around = onCircle(float(column % columns) / columns) * profile[row].x;
        return Point{{around.x, profile[row].y, around.y}};
    });
}

Surface lathe(const Statement& statement, const Grain& grain) {
    const std::vector<vec3> profile = statement.vectors("profile");
    return revolved(statement.says("smooth") ? smoothed(profile) : profile, grain);
}

/// Stands on the origin.
Surface drum(const Statement& statement, const Grain& grain) {
    const float bottom = statement.number("radius", 1), top = statement.number("top", bottom),
                height = statement.number("height", 1);
    // A third of the height leaves a side between the two bevels. A `top` of 0 makes the edge 0
    // and the drum a cone, whose collapsed cells `sheet` drops.
    const float edge = std::min({2 * grain.size, height / 3, top / 2, bottom / 2});
    return revolved({{0, 0, 0},
                     {bottom - edge, 0, 0},
                     {bottom, edge, 0},
                     {top, height - edge, 0},
                     {top - edge, height, 0},
                     {0, height, 0}},
                    grain);
}

/// Lies flat.
Surface ring(const Statement& statement, const Grain& grain) {
    // `thick` is the radius of the ring's section, so the ring reaches out to `radius + thick` and
    // is twice `thick` high.
    const float radius = statement.number("radius", 1), thick = statement.number("thick", grain.size);
    const int columns = cornersFor(radius + thick, grain), rows = cornersFor(thick, grain);
    return sheet(columns, rows, [&](int column, int row) {
        const vec2 section = onCircle(float(row % rows) / rows) * thick;
        const vec2 around = onCircle(float(column % columns) / columns) * (radius + section.x);
        return Point{{around.x, section.y, around.y}};
    });
}

/// A bent rod with round ends. Its radii are spread evenly along it.
Surface tube(const Statement& statement, const Grain& grain) {
    struct Section {
        vec3 centre, along;
        float radius;
    };
    const std::vector<vec3> path = smoothed(statement.vectors("points")), radii = smoothed(statement.vectors("radius"));
    if (path.size() < 2) fail("a tube needs two points");
    std::vector<Section> sections;
    for (size_t i = 0; i < path.size(); ++i) {
        // Where this point falls in the list of radii: with five points and three radii the second
        // point gets 0.5, halfway between the first two.
        const float share = float(i) / (path.size() - 1) * (radii.size() - 1);
        // The direction runs from the point before to the point after, so these two must not
        // coincide. At the ends the point itself stands in for the missing one.
        sections.push_back({path[i], glm::normalize(path[std::min(i + 1, path.size() - 1)] - path[i ? i - 1 : 0]),
                            glm::mix(radii[std::floor(share)].x, radii[std::ceil(share)].x, glm::fract(share))});
    }
    // Copies, since the insertions below move the vector's contents.
    const Section first = sections.front(), last = sections.back();
    // Each pass adds a section further out at both ends, so the order counts: 0.13 turns is still
    // 0.68 of the radius wide, and 0.25 is the tip, a full radius out and next to nothing wide.
    for (float turns : {0.13f, 0.25f}) {
        const vec2 cap = onCircle(turns);
        sections.insert(sections.begin(),
                        {first.centre - first.along * first.radius * cap.y, first.along, first.radius * cap.x});
        sections.push_back({last.centre + last.along * last.radius * cap.y, last.along, last.radius * cap.x});
    }

    const int columns = cornersFor(std::ranges::max(sections, {}, &Section::radius).radius, grain);
    // Slightly askew, so that something remains of it across a tube that runs along an axis.
    vec3 side(0.01f, 0.02f, 1);
    return sheet(columns, sections.size() - 1, [&](int column, int row) {
        const Section& section = sections[row];
        // Carried over from section to section and only freed of its part along the tube, so the
        // columns follow the bends without twisting. This needs the rows in order.
        side = glm::normalize(side - section.along * glm::dot(side, section.along));
        const vec2 around = onCircle(float(column % columns) / columns) * section.radius;
        return Point{section.centre + side * around.x + glm::cross(section.along, side) * around.y};
    });
}

/// A cushion in the xy plane, all of whose outline can be seen from the origin.
Surface plate(const Statement& statement, const Grain& grain) {
    std::vector<vec3> outline = statement.vectors("outline");
    // Closes the outline, and has to come before the smoothing so that the closing side is curved
    // too.
    outline.push_back(outline.front());
    if (statement.says("smooth")) outline = smoothed(outline);
    const float depth = statement.number("depth", 2 * grain.size);
    // Shares of the outline and of the depth, from the centre of one face over the rim to the
    // centre of the other. The cushion is thus twice `depth` thick.
    constexpr vec2 kSection[] = {{0, 1}, {0.7f, 0.8f}, {1, 0}, {0.7f, -0.8f}, {0, -1}};
    return sheet(outline.size() - 1, std::size(kSection) - 1, [&](int column, int row) {
        return Point{vec3(vec2(outline[column]) * kSection[row].x, depth * kSection[row].y)};
    });
}

/// Faces −z and shows the part of the picture between the corners `uv`, which count from its top left.
Surface quad(const Statement& statement, const Grain&) {
    const vec2 size = statement.vector("size", vec3(1));
    const auto uv = statement.has("uv") ? statement.vectors("uv") : std::vector{vec3(0), vec3(1)};
    return sheet(1, 1, [&](int column, int row) {
        // Row 0 is the lower edge while pictures count from the top, hence `1 - row`.
        return Point{.position = vec3((vec2(column, row) - 0.5f) * size, 0),
                     .uv = glm::mix(vec2(uv.at(0)), vec2(uv.at(1)), vec2(column, 1 - row))};
    });
}

/// A flat round patch that faces up and fades out towards its rim.
Surface haze(const Statement& statement, const Grain&) {
    constexpr int kColumns = 20;
    // From the rim inwards. The opacity goes into the points' alpha, which `addSolid` multiplies
    // by the setting's.
    constexpr vec2 kRadiusAndOpacity[] = {{1, 0}, {0.8f, 0.45f}, {0.55f, 0.9f}, {0, 1}};
    const vec2 radii = statement.vector("size", vec3(1));
    return sheet(kColumns, std::size(kRadiusAndOpacity) - 1, [&](int column, int row) {
        const vec2 around = onCircle(float(column % kColumns) / kColumns) * radii * kRadiusAndOpacity[row].x;
        return Point{.position = {around.x, 0, around.y}, .color = {1, 1, 1, kRadiusAndOpacity[row].y}};
    });
}

// `triangle` is the position of its first index, so the third triangle is 6. The result is
// perpendicular to the triangle and twice its area long.
vec3 areaOf(const Surface& surface, size_t triangle) {
    const auto corner = [&](size_t i) { return surface.points[surface.indices[triangle + i]].position; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

/// A flat surface is not.
bool insideOut(const Surface& surface) {
    vec3 centre(0);
    for (const Point& point : surface.points) centre += point.position / float(surface.points.size());
    float volume = 0, bound = 0;
    for (size_t i = 0; i < surface.indices.size(); i += 3) {
        const vec3 outward = surface.points[surface.indices[i]].position - centre, area = areaOf(surface, i);
        // Adds up to six times the enclosed volume, which is negative if the triangles face
        // inwards.
        volume += glm::dot(outward, area);
        bound += glm::length(outward) * glm::length(area);
    }
    // Measured against the size of the terms, so that rounding in a flat surface, whose volume is
    // nearly 0, does not count as inside out.
    return volume < -1e-4f * bound;
}

}  // namespace

Surface solid(const Statement& statement, const Grain& grain) {
    static const std::map<std::string, Surface (*)(const Statement&, const Grain&)> makers = {
        {"ball", ball}, {"box", box},     {"lathe", lathe}, {"drum", drum}, {"ring", ring},
        {"tube", tube}, {"plate", plate}, {"quad", quad},   {"haze", haze}};
    const auto maker = makers.find(statement.verb);
    // Every verb that the Sculptor does not handle itself ends up here, so this is also where a
    // misspelt one fails.
    if (maker == makers.end()) fail("{} means nothing", statement.verb);
    Surface surface = maker->second(statement, grain);
    if (statement.has("uv") && statement.verb != "quad") {
        const std::vector<vec3> uv = statement.vectors("uv");
        // Lays the picture on from above: x and z from -1 to 1 span the two corners, and 0 falls
        // halfway. It needs the positions before `place` moves them, and overrides what `wrap`
        // gave.
        for (Point& point : surface.points)
            point.uv = glm::mix(vec2(uv.at(0)), vec2(uv.at(1)), (vec2(point.position.x, point.position.z) + 1.f) / 2.f);
    }
    return surface;
}

void place(Surface& surface, const glm::mat4& transform) {
    // A mirroring transform turns the winding round as well, so one that is inside out and
    // mirrored comes out right by itself. Reversing the whole list flips every triangle, since the
    // indices stay together in threes.
    if (insideOut(surface) != (glm::determinant(transform) < 0)) std::ranges::reverse(surface.indices);

    // Points at a seam or a pole share their normal.
    constexpr float kStepsPerUnit = 2000;
    // Keyed by the position before the transform, rounded to 1/2000 of a unit. Sharp edges share a
    // normal too and are shaded smoothly.
    std::map<std::array<long, 3>, vec3> sums;
    // One for each point, into the map, whose entries stay where they are as it grows.
    std::vector<vec3*> normals;
    for (Point& point : surface.points) {
        const vec3 steps = point.position * kStepsPerUnit;
        normals.push_back(
            &sums.try_emplace({std::lround(steps.x), std::lround(steps.y), std::lround(steps.z)}, 0.f).first->second);
        point.position = transform * glm::vec4(point.position, 1);
    }
    // Runs after all points have moved, so that the normals suit the final shape even under an
    // uneven scale. Larger triangles weigh more. For index 7, `i - i % 3` is 6, the start of its
    // triangle.
    for (size_t i = 0; i < surface.indices.size(); ++i) *normals[surface.indices[i]] += areaOf(surface, i - i % 3);
    for (size_t i = 0; i < normals.size(); ++i) {
        // A point that no remaining triangle uses has no sum to normalize and gets a normal that
        // points up.
        surface.points[i].normal = glm::length(*normals[i]) > 0 ? glm::normalize(*normals[i]) : vec3(0, 1, 0);
    }
}

}  // namespace content
