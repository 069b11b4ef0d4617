#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// An object's placement under its parent.
struct Pose {
    enum class Property { Position, Rotation, Scale };

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    /// A rotation comes as x, y, z, w, of any length.
    void set(Property property, Vec4 value);
    Pose towards(const Pose& other, float share) const;
    void applyTo(Object& object) const;
};

/// How some nodes of a model move over time.
struct AnimationClip {
    struct Track {
        int node;
        Pose::Property property;
        bool stepped = false;
        /// Rising, with one value each; at least one.
        std::vector<float> times;
        std::vector<Vec4> values;

        /// Before the first key and after the last it holds still.
        Vec4 at(float time) const;
    };

    /// The boolean that makes an `Animator` play it.
    std::string parameter;
    /// Otherwise it holds its last pose.
    bool loop = true;
    float duration = 0;
    std::vector<Track> tracks;
};

}  // namespace engine
