#pragma once

#include "engine/core/view.h"
#include "engine/render/stage.h"
#include "engine/render/texture.h"

namespace engine {

/// Something in the world that cameras draw. A flat camera paints it by rising `sortingOrder`, then from far to near,
/// then oldest first; a perspective camera has it submit its surfaces.
class Renderer : public Component, public Listed<Renderer> {
public:
    int sortingOrder = 0;

    /// The painter's transform is the object's, as the camera sees it.
    virtual void paint(Painter& /*painter*/) {}
    virtual void submit(Stage& /*stage*/) {}
};

/// Shows the world's renderers, looking along its object's z axis. It lies behind the canvases unless its `order` is
/// raised.
class Camera : public View {
public:
    static constexpr int kDefaultOrder = -1000;
    static constexpr std::string_view kMainTag = "MainCamera";

    Camera() { order = kDefaultOrder; }

    /// In degrees from the bottom of the picture to its top. Above 0 it sees in perspective, and otherwise flat.
    float fieldOfView = 0;
    /// How many degrees further down than its object it looks.
    float tilt = 0;
    /// Half the height of what a flat camera sees, in units of the world.
    float orthographicSize = 5;
    /// It sees what lies between these distances.
    float nearClip = 0;
    float farClip = 1000;
    /// What its picture starts as; without a colour it draws over what lies behind.
    std::optional<Color> background = Color::black();
    /// The part of the screen that it draws in.
    Rect viewport{Vec2(0), kScreenSize};
    /// Bit n is set when it sees the objects of layer n.
    uint32_t layerMask = ~0u;
    /// With a render target it draws there in every frame, and not on the screen.
    std::shared_ptr<Texture> target;

    /// The live camera whose object is tagged `kMainTag`, or else the oldest one that draws on the screen.
    static Ref<Camera> main();

    /// The z of the result is the distance in front of the camera.
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec2 point, float distance = 0) const;
    /// From the camera through a point of the screen.
    Ray screenRay(Vec2 point) const;

    /// Draws what it sees over the whole of a render target, now, even if the camera is disabled.
    void renderInto(Texture& texture) const;

    void draw(Painter& painter) override;

private:
    Quat orientation() const;
    Mat4 worldToCamera() const;
    /// How many times smaller than at its natural scale something at that distance looks.
    float shrinkAt(float distance) const;
    bool sees(const Renderer& renderer) const { return layerMask >> renderer.object().layer & 1; }
    /// Keeps z as the distance.
    Mat4 cameraToScreen(const Rect& area) const;
    void show(Painter& painter, const Rect& area, std::optional<Color> ground) const;
    void paintRenderers(Painter& painter, const Rect& area) const;
    /// Into the camera's own picture only what changed since `memory_` when `onlyChanges`, and only `within` it, in
    /// its pixels; all of it when `within` is empty.
    void stageRenderers(Texture& texture, Color ground, bool onlyChanges, std::span<const Rect> within) const;

    /// What a perspective camera has drawn, on its way to the screen.
    mutable std::shared_ptr<Texture> picture_;
    /// What `picture_` shows, while that is known.
    mutable std::unique_ptr<Stage::Memory> memory_;
};

}  // namespace engine
