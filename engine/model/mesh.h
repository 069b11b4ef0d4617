#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/stage.h"

namespace engine {

/// Triangles in an object's own space, in parts that each take one material.
struct Mesh {
    /// Which joints of a skin a point follows, and how much.
    struct Binding {
        glm::uvec4 joints{0};
        Vec4 weights{0};
    };

    struct Part {
        std::vector<Stage::Point> points;
        /// One for each point, or none.
        std::vector<Binding> bindings;
        std::vector<uint32_t> indices;
    };

    std::vector<Part> parts;
};

/// Shows a mesh to perspective cameras. Without one it shows nothing.
class MeshRenderer : public Renderer {
public:
    struct Joint {
        Ref<Object> bone;
        /// From the mesh's space to the bone's, at rest.
        Mat4 inverseBind{1};
    };

    std::shared_ptr<const Mesh> mesh;
    /// This renderer's own, one for each part; the last also serves any parts beyond.
    std::vector<Material> materials{Material{}};
    /// With joints the mesh follows those and not its own object.
    std::vector<Joint> skin;

    Material& material() { return materials.front(); }

    void submit(Stage& stage) override;
};

}  // namespace engine
