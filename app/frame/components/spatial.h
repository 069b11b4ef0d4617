#pragma once

#include "app/prelude.h"
#include "engine/render/material.h"

// Small components for objects of the 3D world.
namespace app {

/// Pulls its object's rigid body with an acceleration of its own in place of the world's.
class Gravity : public Component {
public:
    Vec3 localGravity{0};

private:
    void start() override;
    void update() override;
};

/// Keeps its object looking slightly down, and turns it a little with the device.
class Gyro : public Component {
public:
    static constexpr float kPitch = 8.574f;

private:
    void start() override;
    void update() override;

    std::optional<float> loggedYaw_;
};

struct BlendModeUtils {
    using Mode = Material::Mode;

    static void SetBlendMode(Material& material, Mode mode) { material.setMode(mode); }
};

}  // namespace app
