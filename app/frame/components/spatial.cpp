/*
 * Gives a body its own gravity, by switching off the world's and adding an acceleration in each
 * update, and turns an object with the device's attitude.
 */
#include "app/frame/components/spatial.h"

#include <utility>

#include "engine/physics/rigid_body.h"
#include "platform/attitude.h"

namespace app {
namespace {

constexpr float kYawPerAttitude = 10;

}  // namespace

void Gravity::start() { object().get<RigidBody>().useGravity = false; }

void Gravity::update() { object().get<RigidBody>().addAcceleration(localGravity); }

void Gyro::start() { attitude::enable(); }

void Gyro::update() {
    const float yaw = kYawPerAttitude * attitude::x();
    object().setLocalEuler({kPitch, yaw, 0});
    // Logs just the changes; the first yaw differs from the empty optional and is logged too.
    if (std::exchange(loggedYaw_, yaw) != yaw) logs::debug("({}, {}, 0)", kPitch, yaw);
}

}  // namespace app
