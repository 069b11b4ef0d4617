#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <map>
#include <optional>
#include <vector>

#include "content/builder/core/asset.h"

namespace content {

/// A model as the builder holds it, in the engine's space.
struct Figure {
    struct Point {
        glm::vec3 position{0};
        glm::vec3 normal{0};
        /// From the picture's top left.
        glm::vec2 uv{0};
        glm::vec4 color{1};
        /// The node that it follows, or -1 for the one that it belongs to.
        int bone = -1;
    };

    struct Finish {
        /// Into `pictures`, or -1.
        int picture = -1;
        bool blended = false;
        bool lit = true;
        float outline = 0;
        std::optional<uint32_t> outlineColor;
        /// Shown on the icon and left out of the file.
        bool iconOnly = false;

        bool operator==(const Finish&) const = default;
    };

    /// Triangles, clockwise from outside, about the model's origin.
    struct Surface {
        Finish finish;
        std::vector<Point> points;
        std::vector<uint32_t> indices;
    };

    struct Node {
        std::string name;
        int parent = -1;
        /// From the model's origin.
        glm::vec3 origin{0};
        /// Only for a node without surfaces and children.
        glm::quat rotation{1, 0, 0, 0};
        std::vector<Surface> surfaces;
        /// The fields of each, as they were written.
        std::vector<std::map<std::string, std::string>> components;
    };

    enum class Motion { Move, Turn, Size };

    struct Clip {
        std::string name;
        float seconds = 1;
        bool loop = true;
        /// Evenly spaced values from the start to the end: offsets from rest, Euler angles or scales.
        std::map<std::pair<int, Motion>, std::vector<glm::vec3>> tracks;
    };

    /// Parents first; the first is the root.
    std::vector<Node> nodes;
    std::vector<Asset> pictures;
    std::vector<Clip> clips;
    /// Turns the model so that its best side faces −z.
    glm::mat3 iconView{1};
    /// A digest of all that it was made from.
    std::string key;
};

/// Degrees about z, then x, then y.
inline glm::quat rotationOf(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) * glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, glm::vec3(0, 0, 1));
}

/// The figure as a binary glTF file.
Asset glb(Figure figure);

/// A PNG of the figure at rest, on transparent ground.
Asset icon(Figure figure);

}  // namespace content
