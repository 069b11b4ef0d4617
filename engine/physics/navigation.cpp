/*
 * Steers agents over the plane of world x and z, one step at a time. An agent with a destination
 * takes a stride towards it, is then nudged out of other agents and pushed wholly out of
 * obstacles, and is last brought back within the area; its height stays. The others are reduced to
 * discs grown by the agent's own radius, so that the agent itself can be treated as a point. No
 * path is searched for or kept: the heading is worked out afresh from the nearest disc that blocks
 * the straight line.
 */
#include "engine/physics/navigation.h"

#include "engine/core/step_time.h"

namespace engine {
namespace {

constexpr float kPatienceSeconds = 1.5f;
constexpr float kLeastProgress = 0.2f;
/// Overlaps below this are let be, so that agents at rest stay exactly where they are.
constexpr float kSlack = 0.01f;
/// How near another agent has to be before it is walked round.
constexpr float kElbowRoom = 0.1f;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 groundPoint(Vec3 point) { return {point.x, point.z}; }

Vec2 nearestOnSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return from + along * glm::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.f, 1.f);
}

Vec2 withinArea(Vec2 point) {
    const auto areas = NavArea::allLive();
    return areas.empty() ? point : areas.front()->nearestPoint(point);
}

/// The shortest move that takes a point out of a disc.
Vec2 wayOut(Vec2 point, Vec2 centre, float radius) {
    const float distance = glm::distance(point, centre);
    if (distance > radius - kSlack) return Vec2(0);
    // At the very centre there is no direction to leave by, and dividing would fail, so the point
    // goes towards -y. With radius 1 and distance 0.6 the move is 0.4 long.
    return (distance > 0 ? (point - centre) / distance : Vec2(0, -1)) * (radius - distance);
}

/// The direction that grazes a disc on the side nearer to `heading`.
Vec2 tangent(Vec2 toCentre, float radius, Vec2 heading) {
    // The tangent leaves the line to the centre by asin(radius / distance): radius 1 at distance 2
    // gives 30 degrees. From inside the disc the ratio is held at 1, which gives 90 degrees,
    // straight across.
    const float spread = std::asin(std::min(1.f, radius / glm::length(toCentre)));
    const float angle = std::atan2(toCentre.y, toCentre.x) + (cross(toCentre, heading) >= 0 ? spread : -spread);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

Vec2 NavArea::nearestPoint(Vec2 point) const {
    std::optional<Vec2> nearest;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
        // A positive cross product puts the point outside this edge. Near a corner it can be
        // outside two, so the nearest is kept; outside none, it is returned as it came.
        if (cross(to - from, point - from) <= 0) continue;
        const Vec2 onEdge = nearestOnSegment(point, from, to);
        if (!nearest || glm::distance(point, onEdge) < glm::distance(point, *nearest)) nearest = onEdge;
    }
    return nearest.value_or(point);
}

void NavAgent::setDestination(Vec3 point) {
    if (!live()) return;
    destination_ = withinArea(groundPoint(point));
    // Infinity makes the first stride count as progress, which also clears the time left over from
    // an earlier walk.
    nearestSoFar_ = std::numeric_limits<float>::infinity();
}

template <class Other>
std::vector<NavAgent::Disc> NavAgent::discsOf() const {
    std::vector<Disc> discs;
    for (const Other* other : Other::allLive()) {
        if (&other->object() != &object())
            discs.push_back({groundPoint(other->object().position()), other->radius + radius});
    }
    return discs;
}

void NavAgent::update() {
    const Vec3 start = object().position();
    Vec2 position = groundPoint(start);
    const std::vector<Disc> obstacles = discsOf<NavObstacle>();
    const std::vector<Disc> agents = discsOf<NavAgent>();

    if (destination_) {
        Vec2 goal = *destination_;
        // Starts from the stored destination in each step, so the goal follows obstacles that
        // come, go or move.
        for (const Disc& disc : obstacles) goal += wayOut(goal, disc.centre, disc.radius);
        std::vector<Disc> inTheWay = obstacles;
        // One who stands on the goal is nudged off it instead.
        std::ranges::copy_if(agents, std::back_inserter(inTheWay), [&](const Disc& disc) {
            return glm::distance(position, disc.centre) < disc.radius + kElbowRoom &&
                   glm::distance(goal, disc.centre) > disc.radius;
        });
        position += stride(position, withinArea(goal), inTheWay);
    }

    // A walking agent gives way at a quarter of its speed, one at rest at full speed: 0.875
    // against 3.5 units a second.
    const float longestNudge = speed * Time::delta() * (destination_ ? 0.25f : 1);
    for (const Disc& disc : agents) {
        const Vec2 out = wayOut(position, disc.centre, disc.radius);
        if (out != Vec2(0)) position += out * std::min(1.f, longestNudge / glm::length(out));
    }
    // After the nudges, which may have pushed the agent into an obstacle.
    for (const Disc& disc : obstacles) position += wayOut(position, disc.centre, disc.radius);
    if (position == groundPoint(start)) return;
    position = withinArea(position);
    object().setPosition({position.x, start.y, position.y});
}

Vec2 NavAgent::stride(Vec2 position, Vec2 goal, const std::vector<Disc>& inTheWay) {
    const float remaining = glm::distance(position, goal);
    const float length = speed * Time::delta();
    secondsWithoutProgress_ += Time::delta();
    // Measured against the best distance so far, not the last step's, so that pacing to and fro
    // does not restart the clock.
    if (remaining < nearestSoFar_ - kLeastProgress) {
        nearestSoFar_ = remaining;
        secondsWithoutProgress_ = 0;
    }
    // Arriving also covers a remaining distance of zero, by which the code below would divide.
    if (remaining <= length || secondsWithoutProgress_ > kPatienceSeconds) {
        resetPath();
        return remaining <= length ? goal - position : Vec2(0);
    }

    const Vec2 straight = (goal - position) / remaining;
    Vec2 heading = straight;
    float nearestBlock = remaining;
    for (const Disc& disc : inTheWay) {
        const Vec2 toCentre = disc.centre - position;
        const float gap = glm::length(toCentre) - disc.radius;
        const bool blocks =
            glm::dot(toCentre, straight) > 0 &&
            glm::distance(nearestOnSegment(disc.centre, position, goal), disc.centre) < disc.radius - kSlack;
        // Since `nearestBlock` starts at the distance to the goal, a disc whose edge is farther
        // off than that is ignored.
        if (!blocks || gap >= nearestBlock) continue;
        nearestBlock = gap;
        heading = tangent(toCentre, disc.radius, straight);
    }
    turnTowards(heading);
    return heading * length;
}

void NavAgent::turnTowards(Vec2 heading) {
    const float yaw = object().euler().y;
    // The remainder lies within -180 and 180, so the turn takes the shorter way: from 350 to 10
    // degrees it is 20, not -340.
    const float turn = std::remainder(glm::degrees(std::atan2(heading.x, heading.y)) - yaw, 360.f);
    const float most = angularSpeed * Time::delta();
    object().setEuler({0, yaw + glm::clamp(turn, -most, most), 0});
}

}  // namespace engine
