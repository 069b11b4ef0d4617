#pragma once

#include <limits>
#include <optional>

#include "engine/core/object.h"

namespace engine {

/// A convex shape in the 3D world that rays can hit and that reports what a trigger begins to touch. Nothing is
/// pushed aside.
///
/// Contacts are looked for once a step, after the animation, among the colliders that are enabled and active. Both
/// of a new pair are told, the older first, and each receives the other's object.
class Collider : public Component, public Listed<Collider> {
public:
    /// In the object's own space, as are the sizes.
    Vec3 center{0};
    bool isTrigger = false;
    Signal<Object&> triggerBegan;

    /// In the world: a box, which may be as thin as a line, swollen by `radius`.
    struct Shape {
        Vec3 center;
        Quat rotation;
        Vec3 halfSize;
        float radius;

        Vec3 nearestInBox(Vec3 point) const;
    };
    virtual Shape shape() const = 0;

protected:
    Vec3 worldScale() const;

private:
    void awake() override;
    void onDisable() override { touching_.clear(); }
    static void findContacts();

    /// The newer colliders that this one touched in the last step.
    std::vector<Ref<Collider>> touching_;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    Shape shape() const override;
};

/// Upright in its object.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;

    Shape shape() const override;
};

struct RaycastHit {
    Ref<Object> object;
    Vec3 point{0};
    float distance = 0;
};

namespace physics {

/// The first collider along the ray, triggers included, of the layers whose bits are set. One in which the ray
/// starts is passed over.
std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                  uint32_t layerMask = ~0u);

}  // namespace physics
}  // namespace engine
