#pragma once

#include "app/prelude.h"
#include "engine/physics/collider.h"
#include "engine/physics/navigation.h"

namespace app {

/// Sends its mascot to a point, and has it step for as long as it moves.
class odrovinkaController : public Component {
public:
    Ref<NavAgent> agent;
    /// Set in every frame in which the mascot has not moved; the behaviour clears it.
    bool walkflag = false;
    /// Where it was in the frame before.
    Vec3 deltaposition{0};

    /// To a random point of the room.
    void Walk();
    void Walk(float x, float y, float z) { agent->setDestination({x, y, z}); }
    void Walk(const RaycastHit& hit) { agent->setDestination(hit.point); }

    void objDestroy();
    static bool HasChild(const Object& object) { return object.childCount() > 0; }

private:
    void awake() override { agent = object().get<NavAgent>(); }
    void update() override;
};

/// Marks the object whose collider starts talks; it has no behaviour.
class CharaAIcommHitBox : public Component {};

}  // namespace app
