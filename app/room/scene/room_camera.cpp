/*
 * Builds the room's camera and moves it by touch and wheel. Drags shift it sideways and, within a
 * band that pinches widen, up and down; pinches and the wheel both change its depth through
 * `advance`. Each of these moves starts from the camera's present position and clamps the result,
 * so tweens may move it in between. The tilt is derived from the height alone, and whoever moves
 * the camera need not set it.
 */
#include "app/room/scene/room_camera.h"

#include "app/frame/components/spatial.h"
#include "app/frame/kit/kit.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

constexpr Vec3 kStart{-5.2f, TuchMaterial::CAMERA_LOWER_LIMIT_Y, TuchMaterial::CAMERA_BACKWARD_LIMIT_Z};
constexpr float kFieldOfView = 66;
constexpr float kFarthest = 80;
constexpr float kPinchForFullRange = 750;

/// The higher the camera is, the further down it looks, so that it has the floor in view from above and a mascot's
/// face from the menu's height.
class TiltByHeight : public Component {
    static constexpr float kLevelHeight = 1.5f;
    static constexpr float kDegreesPerUnit = 1.75f;

    void lateUpdate() override {
        // Level at a height of 1.5; at the base height of 7.25 it is (7.25 - 1.5) * 1.75, about 10
        // degrees down.
        object().get<Camera>().tilt = (object().position().y - kLevelHeight) * kDegreesPerUnit;
    }
};

}  // namespace

bool TuchMaterial::handles(PointerAction action) const {
    using enum PointerAction;
    return action == BeginDrag || action == Drag || action == EndDrag || action == Scroll;
}

void TuchMaterial::onPointer(PointerAction action, const PointerData& event) {
    if (action == PointerAction::Scroll) advance(event.delta.y);
    if (action == PointerAction::BeginDrag) dragStartX = event.position.x;
    if (action != PointerAction::Drag) return;

    Vec3 at = cam->object().position();
    // With a `cameraMoveLimitY` of 0 both bounds are 7.25 and a vertical drag changes nothing; at
    // 1 the camera may go from 6.25 to 8.25.
    at.y = glm::clamp(at.y - event.delta.y / CAMERA_MOVE_Y, CAMERA_LOWER_LIMIT_Y - cameraMoveLimitY,
                      CAMERA_UPPER_LIMIT_Y + cameraMoveLimitY);
    if (!zoomflag) at.x = glm::clamp(at.x - event.delta.x / CAMERA_MOVE_X, -CAMERA_MOVE_LIMIT_X, CAMERA_MOVE_LIMIT_X);
    cam->object().setPosition(at);
}

void TuchMaterial::update() {
    const auto touches = input::touches();
    zoomflag = touches.size() == 2;
    if (!zoomflag) return;
    const Vec2 span = touches[0].position - touches[1].position;
    // The previous span less the present one, so it is negative while the fingers part. Parting
    // them by 75 gives -75: the band widens by 75 / 750 = 0.1 and the camera goes 75 / 40 = 1.875
    // forward.
    deltaMagnitudeDiff = glm::length(span - touches[0].delta + touches[1].delta) - glm::length(span);
    cameraMoveLimitY = glm::clamp(cameraMoveLimitY - deltaMagnitudeDiff / kPinchForFullRange, CAMERA_MOVE_LOWER_LIMIT_Y,
                                  CAMERA_MOVE_UPPER_LIMIT_Y);
    advance(-deltaMagnitudeDiff / CAMERA_MOVE_Z);
}

void TuchMaterial::advance(float distance) {
    Vec3 at = cam->object().position();
    at.z = glm::clamp(at.z + distance, CAMERA_BACKWARD_LIMIT_Z, CAMERA_FORWARD_LIMIT_Z);
    cam->object().setPosition(at);
}

void LockOnChara::onEnable() { tween::moveXTo(object(), _chara->position().x, {.space = tween::Space::World}); }

Camera& buildRoomCamera(Object& root) {
    Object& eye = root.addChild("Main Camera");
    eye.tag = Camera::kMainTag;
    eye.setPosition(kStart);
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.farClip = kFarthest;
    camera.background = kit::kPage;
    eye.add<Gyro>();
    eye.add<TiltByHeight>();
    // Off until a `_chara` is set, since enabling it reads that object's position at once.
    eye.add<LockOnChara>().setEnabled(false);

    Object& panel = kit::canvas(root, "Panel", kit::kOrderBackdrop);
    panel.add<TouchArea>();
    panel.add<TuchMaterial>().cam = camera;
    return camera;
}

}  // namespace app
