#include "app/room/camera/framing.h"

namespace app {

void GetSenterPoint::lateUpdate() {
    std::vector<Vec3> targets;
    for (const Ref<Object>& target : transList) {
        if (target && target->activeInHierarchy()) targets.push_back(target->position());
    }
    if (targets.empty() || !cameraPos) return;
    pos = Vec3(0);
    for (const Vec3& target : targets) pos += target;
    center = pos / static_cast<float>(targets.size());
    object().setPosition(center);
    radius = 0;
    for (const Vec3& target : targets) radius = std::max(radius, glm::distance(center, target));
    // The narrower of the two fields of view, so that an upright picture holds the group from side to side too.
    const float upDown = glm::radians(usingCamera->fieldOfView);
    const Vec2 frame = usingCamera->viewport.size();
    const float sideToSide = 2 * std::atan(std::tan(upDown / 2) * frame.x / frame.y);
    distance = (radius + margin) / std::sin(std::min(upDown, sideToSide) / 2);
    // This object is not turned, so stepping back goes down the world's z.
    if (backmostZ) distance = std::min(distance, std::max(center.z - *backmostZ, 0.f));
    cameraPos->setLocalPosition({0, cameraHeight, -distance});
    cameraPos->lookAt(center);
}

}  // namespace app
