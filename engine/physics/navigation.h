#pragma once

#include <optional>

#include "engine/core/object.h"

// Walking about on level ground. Points on it are x and z of the world, and radii are the world's too.
namespace engine {

/// The ground that agents keep their centres on. The oldest live one counts; without any they go anywhere.
class NavArea : public Component, public Listed<NavArea> {
public:
    /// Convex, and clockwise as seen from above.
    std::vector<Vec2> corners;

    Vec2 nearestPoint(Vec2 point) const;
};

/// A disc about its object that agents walk round while it is enabled.
class NavObstacle : public Component, public Listed<NavObstacle> {
public:
    float radius = 0.5f;
};

/// Walks its object to a point, round the obstacles, and turns it the way it goes. Agents nudge each other aside.
/// One that gets no nearer for a while gives up. Disabling it ends its walk.
class NavAgent : public Component, public Listed<NavAgent> {
public:
    float radius = 0.5f;
    float speed = 3.5f;
    /// Degrees a second.
    float angularSpeed = 420;

    /// For a point that cannot be reached it goes as near as it can. A disabled agent takes no order.
    void setDestination(Vec3 point);
    void resetPath() { destination_.reset(); }
    bool hasPath() const { return destination_.has_value(); }

private:
    struct Disc {
        Vec2 centre;
        float radius;
    };

    void update() override;
    void onDisable() override { resetPath(); }

    /// The others' discs, grown by this agent's radius.
    template <class Other>
    std::vector<Disc> discsOf() const;
    Vec2 stride(Vec2 position, Vec2 goal, const std::vector<Disc>& inTheWay);
    void turnTowards(Vec2 heading);

    std::optional<Vec2> destination_;
    float nearestSoFar_ = 0;
    float secondsWithoutProgress_ = 0;
};

}  // namespace engine
