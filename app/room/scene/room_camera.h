#pragma once

#include "app/prelude.h"
#include "engine/render/camera.h"
#include "engine/ui/events.h"

namespace app {

/// Moves the camera by drags on its panel, by pinches and by the wheel.
class TuchMaterial : public Component, public PointerHandler {
public:
    static constexpr float CAMERA_UPPER_LIMIT_Y = 7.25f, CAMERA_LOWER_LIMIT_Y = 7.25f;
    static constexpr float CAMERA_MOVE_LIMIT_X = 8;
    static constexpr float CAMERA_FORWARD_LIMIT_Z = -10, CAMERA_BACKWARD_LIMIT_Z = -18;
    static constexpr float CAMERA_MOVE_UPPER_LIMIT_Y = 1, CAMERA_MOVE_LOWER_LIMIT_Y = 0;
    /// Screen units to one of the world.
    static constexpr float CAMERA_MOVE_X = 40, CAMERA_MOVE_Y = 80, CAMERA_MOVE_Z = 40;

    Ref<Camera> cam;
    /// How far the camera may leave its base height; zooming in widens it.
    float cameraMoveLimitY = 0;
    /// Two fingers are down.
    bool zoomflag = false;
    float deltaMagnitudeDiff = 0;
    float dragStartX = 0;

    bool handles(PointerAction action) const override;
    void onPointer(PointerAction action, const PointerData& event) override;

private:
    void update() override;
    void advance(float distance);
};

/// Each time that it is enabled, glides its object sideways until it is level with `_chara`.
class LockOnChara : public Component {
public:
    Ref<Object> _chara;

private:
    void onEnable() override;
};

/// Keeps its object where `Target` is.
class SetCameraPos : public Component {
public:
    Ref<Object> Target;

private:
    void update() override { object().setPosition(Target->position()); }
};

/// Adds the "Main Camera" and the "Panel" that moves it.
Camera& buildRoomCamera(Object& root);

}  // namespace app
