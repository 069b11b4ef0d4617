/*
 * Adds up a step's acceleration, changes the velocity by it and then moves by the new velocity.
 */
#include "engine/physics/rigid_body.h"

#include <utility>

#include "engine/core/step_time.h"

namespace engine {

void RigidBody::lateUpdate() {
    const Vec3 position = position_.value_or(object().position());
    const Vec3 rest = object().parent() ? object().parent()->toWorld(rest_) : rest_;
    const Vec3 acceleration =
        std::exchange(added_, Vec3(0)) + (useGravity ? kGravity : Vec3(0)) + (rest - position) * spring;
    // The factor stays above zero, so drag slows the body however long the step, but cannot
    // reverse it.
    velocity = (velocity + acceleration * Time::delta()) * std::exp(-drag * Time::delta());
    position_ = position + velocity * Time::delta();
    object().setPosition(*position_);
}

}  // namespace engine
