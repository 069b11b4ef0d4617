/*
 * Picks destinations for a mascot's agent and compares its position from frame to frame to switch
 * its step animation on and off.
 */
#include "app/room/behaviour/walker.h"

#include "app/room/mascot/rig.h"

namespace app {
namespace {

// The rectangle's y is used as the world's z, so z runs from -13 to 6.
constexpr Rect kTargets{{-11, -13}, {11, 6}};
constexpr float kLeastMove = 0.00001f;

}  // namespace

void odrovinkaController::Walk() {
    const float x = Random::range(kTargets.min.x, kTargets.max.x);
    Walk(x, 0, Random::range(kTargets.min.y, kTargets.max.y));
}

void odrovinkaController::objDestroy() {
    agent = nullptr;
    object().destroy();
}

void odrovinkaController::update() {
    const Vec3 position = object().position();
    const bool moved = glm::distance(position, deltaposition) >= kLeastMove;
    if (!moved) walkflag = true;
    rig::setParameter(object(), "testBool", moved);
    deltaposition = position;
}

}  // namespace app
