#include "engine/render/camera.h"

#include "engine/render/painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

Ref<Camera> Camera::main() {
    Camera* oldest = nullptr;
    for (View* view : View::allLive()) {
        auto* camera = dynamic_cast<Camera*>(view);
        if (camera && camera->object().tag == kMainTag) return camera;
        if (camera && !camera->target && !oldest) oldest = camera;
    }
    return oldest;
}

Vec3 Camera::worldToScreen(Vec3 point) const { return cameraToScreen(viewport) * worldToCamera() * Vec4(point, 1); }

Vec3 Camera::screenToWorld(Vec2 point, float distance) const {
    return glm::inverse(cameraToScreen(viewport) * worldToCamera()) * Vec4(point, distance, 1);
}

void Camera::renderInto(Texture& texture) const {
    Painter painter(texture, texture.size());
    painter.clear(background.value_or(Color::clear()));
    paintRenderers(painter, {Vec2(0), texture.size()});
}

void Camera::draw(Painter& painter) {
    if (target) {
        painter.flush();
        return renderInto(*target);
    }
    painter.pushClip(viewport);
    if (background) painter.clear(background->withAlpha(1));
    paintRenderers(painter, viewport);
    painter.popClip();
}

Mat4 Camera::worldToCamera() const {
    return glm::translate(glm::mat4_cast(glm::inverse(object().rotation())), -object().position());
}

Mat4 Camera::cameraToScreen(const Rect& area) const {
    const float scale = area.size().y / (2 * orthographicSize);
    return glm::scale(glm::translate(Mat4(1), Vec3(area.centre(), 0)), Vec3(scale, scale, 1));
}

void Camera::paintRenderers(Painter& painter, const Rect& area) const {
    struct Seen {
        Renderer* renderer;
        Mat4 toScreen;

        float distance() const { return toScreen[3].z; }
    };

    const Mat4 worldToArea = cameraToScreen(area) * worldToCamera();
    std::vector<Seen> seen;
    for (Renderer* renderer : Renderer::allLive()) {
        if (!(layerMask >> renderer->object().layer & 1)) continue;
        const Seen entry{renderer, worldToArea * renderer->object().worldMatrix()};
        if (entry.distance() >= nearClip && entry.distance() <= farClip) seen.push_back(entry);
    }
    std::ranges::stable_sort(
        seen, {}, [](const Seen& entry) { return std::pair(entry.renderer->sortingOrder, -entry.distance()); });

    for (const Seen& entry : seen) {
        painter.setTransform(entry.toScreen);
        guarded(*entry.renderer, [&] { entry.renderer->paint(painter); });
        painter.reset();
    }
}

}  // namespace engine
