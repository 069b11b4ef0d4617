/*
 * Samples the tracks of a clip and blends and applies poses. A track's value enters a pose through
 * set(), and applyTo() writes the pose to an object.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace engine {

void Pose::set(Property property, Vec4 value) {
    if (property == Property::Position) position = value;
    // The constructor takes w first. Values mixed between two keys are shorter than 1, hence the
    // normalising.
    if (property == Property::Rotation) rotation = glm::normalize(Quat(value.w, value.x, value.y, value.z));
    if (property == Property::Scale) scale = value;
}

Pose Pose::towards(const Pose& other, float share) const {
    return {glm::mix(position, other.position, share), glm::slerp(rotation, other.rotation, share),
            glm::mix(scale, other.scale, share)};
}

void Pose::applyTo(Object& object) const {
    object.setLocalPosition(position);
    object.localRotation = rotation;
    object.localScale = scale;
}

Vec4 AnimationClip::Track::at(float time) const {
    // The first key after `time`: with keys at 0, 1 and 2, time 1 gives 2, so key 1 applies
    // exactly.
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return values.front();
    if (next == times.size() || stepped) return values[next - 1];
    const Vec4 from = values[next - 1];
    // A quaternion and its negative are the same rotation; flipping one takes the shorter way.
    const bool longWayRound = property == Pose::Property::Rotation && glm::dot(from, values[next]) < 0;
    return glm::mix(from, longWayRound ? -values[next] : values[next],
                    (time - times[next - 1]) / (times[next] - times[next - 1]));
}

}  // namespace engine
