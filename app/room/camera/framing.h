#pragma once

#include "app/prelude.h"
#include "engine/render/camera.h"

namespace app {

/// Frames a group for a camera, every frame: its object moves to the group's centre, and the object
/// "CameraPosition", a child of it that carries the camera or holds it, steps back far enough for the whole group,
/// `margin` included, to fit the height of `usingCamera`'s picture, and looks at the centre from `cameraHeight` above
/// it. Targets that are gone or hidden do not count; with none left nothing moves.
class GetSenterPoint : public Component {
public:
    std::vector<Ref<Object>> transList;
    Ref<Camera> usingCamera;
    Ref<Object> cameraPos;
    float margin = 1;
    float cameraHeight = 1.5f;
    Vec3 pos{0}, center{0};
    float radius = 0, distance = 0;

private:
    void start() override { cameraPos = Object::find("CameraPosition"); }
    void lateUpdate() override;
};

}  // namespace app
