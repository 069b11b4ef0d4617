/*
 * Turns a screen point into a world point through the camera and picks, among the touch boxes that
 * contain it, the one with the nearest middle; outside the viewport or any box the answer is null.
 */
#include "engine/physics/touch_box.h"

#include <limits>

#include "engine/core/object.h"

namespace engine {

Object* TouchBoxView::hitTest(Vec2 screenPoint) {
    if (!camera_ || !camera_->viewport.contains(screenPoint)) return nullptr;
    const Vec2 point = camera_->screenToWorld(screenPoint);

    Object* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const TouchBox* box : TouchBox::allLive()) {
        const Vec2 middle = box->object().position();
        const float distance = glm::distance(point, middle);
        if (distance >= least || !Rect::around(middle, box->size).contains(point)) continue;
        nearest = &box->object();
        least = distance;
    }
    return nearest;
}

}  // namespace engine
