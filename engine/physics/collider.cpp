/*
 * Finds colliders that overlap and casts rays against them. Both work on one kind of shape, a
 * turned box with a radius around it: a box has radius 0, and a capsule is a box with height
 * alone. Both close in step by step, using only `nearestInBox`. `findContacts` runs in the
 * contacts phase, remembers what touched in the run before, and emits only for new pairs.
 */
#include "engine/physics/collider.h"

#include <utility>

#include "engine/core/world.h"

namespace engine {
namespace {

// The steps may only approach a surface without reaching it, so a gap this small counts as
// contact.
constexpr float kTouching = 1e-3f;
constexpr int kRaySteps = 32;
constexpr int kContactSteps = 8;

// Going back and forth between the nearest points of two convex shapes closes in on the gap between them.
bool overlap(const Collider::Shape& a, const Collider::Shape& b) {
    Vec3 inA = a.center;
    for (int step = 0; step < kContactSteps; ++step) {
        const Vec3 inB = b.nearestInBox(inA);
        inA = a.nearestInBox(inB);
        // With radii of 0.5 each, the inner boxes may be just under 1.001 apart.
        if (glm::distance(inA, inB) < a.radius + b.radius + kTouching) return true;
    }
    return false;
}

// A convex shape lies wholly behind the plane at its nearest point, so the ray can always go on up to that plane.
std::optional<float> distanceAlong(Vec3 origin, Vec3 direction, const Collider::Shape& shape) {
    float distance = 0;
    for (int step = 0; step < kRaySteps; ++step) {
        const Vec3 point = origin + direction * distance;
        const Vec3 toShape = shape.nearestInBox(point) - point;
        const float gap = glm::length(toShape) - shape.radius;
        // A ray that starts in a shape, or touching it, does not hit that shape.
        if (gap < kTouching) return step == 0 ? std::nullopt : std::optional(distance);
        // `toShape` has a length here, as the gap was not below `kTouching`. With a gap of 2 and a
        // closing of 0.5 the ray goes on by 4.
        const float closing = glm::dot(direction, glm::normalize(toShape));
        // Moving along the plane or away from it, the ray can never get behind it.
        if (closing <= 0) break;
        distance += gap / closing;
    }
    return std::nullopt;
}

}  // namespace

// Clamps in the box's own axes, with the conjugate as the inverse rotation. A point inside comes
// back as itself.
Vec3 Collider::Shape::nearestInBox(Vec3 point) const {
    return center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -halfSize, halfSize);
}

Vec3 Collider::worldScale() const {
    const Mat4 world = object().worldMatrix();
    return {glm::length(world[0]), glm::length(world[1]), glm::length(world[2])};
}

Collider::Shape BoxCollider::shape() const {
    return {object().toWorld(center), object().rotation(), size * worldScale() / 2.f, 0};
}

Collider::Shape CapsuleCollider::shape() const {
    const Vec3 scale = worldScale();
    // The height includes the round ends: at scale 1, height 2 and radius 0.5 leave a half height
    // of 0.5. Anything shorter than its ends becomes a sphere.
    const float worldRadius = radius * std::max(scale.x, scale.z);
    return {object().toWorld(center),
            object().rotation(),
            {0, std::max(0.f, height * scale.y / 2 - worldRadius), 0},
            worldRadius};
}

void Collider::awake() { world::addSystem(world::Phase::Contacts, findContacts); }

void Collider::findContacts() {
    const std::vector<Collider*> colliders = allLive();
    std::vector<Shape> shapes;
    for (const Collider* collider : colliders) shapes.push_back(collider->shape());

    // All pairs first, because a listener may move things.
    std::vector<std::pair<Collider*, Collider*>> begun;
    for (size_t i = 0; i < colliders.size(); ++i) {
        // A pair is kept by whichever collider comes first in the list, so recognizing it in the
        // next run depends on `allLive` keeping its order.
        const auto before = std::exchange(colliders[i]->touching_, {});
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            if (!(colliders[i]->isTrigger || colliders[j]->isTrigger) || !overlap(shapes[i], shapes[j])) continue;
            const Ref<Collider>& other = colliders[i]->touching_.emplace_back(colliders[j]);
            if (std::ranges::find(before, other) == before.end()) begun.emplace_back(colliders[i], colliders[j]);
        }
    }
    for (const auto& [older, newer] : begun) {
        // A listener called for an earlier pair may have ended either collider.
        if (!older->live() || !newer->live()) continue;
        older->triggerBegan.emit(newer->object());
        newer->triggerBegan.emit(older->object());
    }
}

std::optional<RaycastHit> physics::raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    const Vec3 direction = glm::normalize(ray.direction);
    std::optional<RaycastHit> nearest;
    for (Collider* collider : Collider::allLive()) {
        if (!(layerMask >> collider->object().layer & 1)) continue;
        const auto distance = distanceAlong(ray.origin, direction, collider->shape());
        // A hit at exactly `maxDistance` counts, and of two equally near the first one found
        // stays.
        if (!distance || *distance > maxDistance || (nearest && *distance >= nearest->distance)) continue;
        nearest = {collider->object(), ray.origin + direction * *distance, *distance};
    }
    return nearest;
}

}  // namespace engine
