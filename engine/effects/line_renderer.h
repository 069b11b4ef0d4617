#pragma once

#include "engine/render/camera.h"

namespace engine {

/// A ribbon through points of the world that always shows its width to a perspective camera.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    float width = 0.1f;
    Color color;

    void submit(Stage& stage) override;
};

}  // namespace engine
