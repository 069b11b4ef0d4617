#pragma once

#include <optional>

#include "app/prelude.h"
#include "engine/render/camera.h"

namespace app {

/// Frames a group for a camera, every frame: its object moves to the group's centre, and the object
/// "CameraPosition", a child of it that carries the camera or holds it, steps back far enough for the whole group,
/// `margin` included, to fit the narrower side of `usingCamera`'s picture, and looks at the centre from `cameraHeight`
/// above it. Targets that are gone or hidden do not count; with none left nothing moves. With `backmostZ` set, the
/// camera steps back no further than that world z, however wide the group: behind it the camera would see past the
/// walls.
class GetSenterPoint : public Component {
public:
    std::vector<Ref<Object>> transList;
    Ref<Camera> usingCamera;
    Ref<Object> cameraPos;
    float margin = 1;
    std::optional<float> backmostZ;
    float cameraHeight = 1.5f;
    Vec3 pos{0}, center{0};
    float radius = 0, distance = 0;

private:
    void start() override { cameraPos = Object::find("CameraPosition"); }
    void lateUpdate() override;
};

}  // namespace app
