/*
 * Draws the live renderers as one camera sees them, either flat or in perspective. Drawing to the
 * screen and into a texture meet in `show`, where `fieldOfView` picks the way: a flat view sorts
 * the renderers and paints them directly, while a perspective view submits them to a `Stage`,
 * which fills a texture kept between frames that is then painted as a sprite. `memory_` describes
 * that texture, so it is dropped whenever the texture is replaced or drawn whole.
 */
#include "engine/render/camera.h"

#include "engine/render/painter.h"
#include "engine/render/stage.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {

// Keeps the near plane above 0, where a perspective projection breaks down, and keeps `shrinkAt`
// from returning 0, by which `worldToScreen` divides.
constexpr float kNearestInPerspective = 0.3f;

}  // namespace

// A tagged camera wins even when it draws into a target; the fallback passes over such cameras.
// Null when neither is found.
Ref<Camera> Camera::main() {
    Camera* oldest = nullptr;
    for (View* view : View::allLive()) {
        auto* camera = dynamic_cast<Camera*>(view);
        if (camera && camera->object().tag == kMainTag) return camera;
        if (camera && !camera->target && !oldest) oldest = camera;
    }
    return oldest;
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 seen = worldToCamera() * Vec4(point, 1);
    return cameraToScreen(viewport) * Vec4(Vec2(seen) / shrinkAt(seen.z), seen.z, 1);
}

// Undoes `worldToScreen` step by step, for which it needs the distance: in perspective, one screen
// point covers a different spot at each depth.
Vec3 Camera::screenToWorld(Vec2 point, float distance) const {
    const Vec2 seen = glm::inverse(cameraToScreen(viewport)) * Vec4(point, 0, 1);
    return glm::inverse(worldToCamera()) * Vec4(seen * shrinkAt(distance), distance, 1);
}

Ray Camera::screenRay(Vec2 point) const {
    const Vec3 origin = screenToWorld(point, nearClip);
    return {origin, screenToWorld(point, farClip) - origin};
}

void Camera::renderInto(Texture& texture) const {
    Painter painter(texture, texture.size());
    show(painter, {Vec2(0), texture.size()}, background.value_or(Color::clear()));
}

void Camera::draw(Painter& painter) {
    if (target) {
        painter.flush();
        return renderInto(*target);
    }
    painter.pushClip(viewport);
    // On the screen a background is made opaque, so only `renderInto` can pass a see-through one.
    show(painter, viewport, background ? std::optional(background->withAlpha(1)) : std::nullopt);
    painter.popClip();
}

void Camera::show(Painter& painter, const Rect& area, std::optional<Color> ground) const {
    if (fieldOfView <= 0) {
        if (ground) painter.clear(*ground);
        return paintRenderers(painter, area);
    }
    // At least one pixel each way, so that the aspect ratio never divides by zero.
    const glm::ivec2 pixels = glm::max(painter.pixelsOf(area.size()), 1);
    // A picture promised opaque in the last frame would be drawn so again before it is rendered see-through.
    const bool seeThrough = !ground || ground->a < 1;
    if (!picture_ || picture_->size() != Vec2(pixels) || (seeThrough && picture_->traits().opaque)) {
        picture_ = Texture::renderTarget(pixels.x, pixels.y);
        memory_.reset();
    }
    if (ground && ground->a < 1) painter.clear(Color::clear());
    // While the window's picture is recorded, the camera's is rendered only where it shows, and only where it changed.
    painter.renderedSprite(Sprite(picture_), area,
                           [this, picture = picture_, background = ground.value_or(Color::clear()),
                            recording = painter.recording()](std::span<const Rect> texels, bool whole) {
                               // The captured `picture` keeps this texture alive even if
                               // `picture_` is replaced before this runs.
                               stageRenderers(*picture, background, recording && !whole, texels);
                           });
}

Quat Camera::orientation() const { return object().rotation() * fromEuler({tilt, 0, 0}); }

// Moves first, then turns. The object's scale is left out, so distances stay in world units.
Mat4 Camera::worldToCamera() const {
    return glm::translate(glm::mat4_cast(glm::inverse(orientation())), -object().position());
}

// With a field of view of 90 and an `orthographicSize` of 5, this gives 1 at distance 5 and 2 at
// distance 10.
float Camera::shrinkAt(float distance) const {
    if (fieldOfView <= 0) return 1;
    return std::max(distance, kNearestInPerspective) * std::tan(glm::radians(fieldOfView / 2)) / orthographicSize;
}

void Camera::stageRenderers(Texture& texture, Color ground, bool onlyChanges, std::span<const Rect> within) const {
    const Mat4 projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), texture.size().x / texture.size().y,
                                                  std::max(nearClip, kNearestInPerspective), farClip);
    Stage stage(object().position(), orientation(), projection * worldToCamera(), texture.size());
    for (Renderer* renderer : Renderer::allLive()) {
        if (sees(*renderer)) guarded(*renderer, [&] { renderer->submit(stage); });
    }
    if (!onlyChanges) {
        stage.drawInto(texture, ground, within);
        // What it drew is not what the memory holds.
        memory_.reset();
        return;
    }
    if (!memory_) memory_ = std::make_unique<Stage::Memory>();
    stage.drawChangesInto(texture, ground, *memory_, within);
}

Mat4 Camera::cameraToScreen(const Rect& area) const {
    // An area 1000 high with an `orthographicSize` of 5 gives 100 pixels to the unit.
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
        if (!sees(*renderer)) continue;
        const Seen entry{renderer, worldToArea * renderer->object().worldMatrix()};
        // Tests the object's origin alone, not how far its picture reaches.
        if (entry.distance() >= nearClip && entry.distance() <= farClip) seen.push_back(entry);
    }
    // Negating the distance puts the farther first: at equal `sortingOrder`, distance 8 is painted
    // before 3. Stability leaves ties in list order.
    std::ranges::stable_sort(
        seen, {}, [](const Seen& entry) { return std::pair(entry.renderer->sortingOrder, -entry.distance()); });

    for (const Seen& entry : seen) {
        painter.setTransform(entry.toScreen);
        guarded(*entry.renderer, [&] { entry.renderer->paint(painter); });
        painter.reset();
    }
}

}  // namespace engine
