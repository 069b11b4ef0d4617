#pragma once

#include <optional>

#include "engine/core/object.h"

namespace engine {

/// Moves its object as a point of mass. Nothing stops it but its `spring`.
class RigidBody : public Component {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    bool useGravity = true;
    /// The acceleration towards the place under its parent at which it started, for each unit of distance from there.
    float spring = 0;
    /// How quickly it slows down, per second.
    float drag = 0;
    Vec3 velocity{0};

    /// For this step only.
    void addAcceleration(Vec3 acceleration) { added_ += acceleration; }

private:
    void start() override { rest_ = object().localPosition(); }
    void lateUpdate() override;

    Vec3 rest_{0};
    Vec3 added_{0};
    /// Where the last step left it in the world.
    std::optional<Vec3> position_;
};

}  // namespace engine
