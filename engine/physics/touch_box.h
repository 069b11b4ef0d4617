#pragma once

#include "engine/render/camera.h"

namespace engine {

/// Lets an object of a flat world take touches, through a `TouchBoxView`.
class TouchBox : public Component, public Listed<TouchBox> {
public:
    /// In units of the world, about the object's position. It neither turns nor scales with the object, so a target
    /// that wobbles stays as easy to hit.
    Vec2 size{1};
};

/// Passes touches within a camera's viewport to the touch boxes there; of several, to the one whose middle is nearest.
class TouchBoxView : public View {
public:
    explicit TouchBoxView(Camera& camera) : camera_(camera) { order = camera.order; }

    void draw(Painter&) override {}
    Object* hitTest(Vec2 screenPoint) override;

private:
    Ref<Camera> camera_;
};

}  // namespace engine
