#include "engine/model/mesh.h"

namespace engine {
namespace {

Mat4 blended(const Mesh::Binding& binding, const std::vector<Mat4>& joints) {
    const size_t last = joints.size() - 1;
    if (binding.weights[0] >= 1) return joints[std::min<size_t>(binding.joints[0], last)];
    Mat4 sum(0);
    for (int i = 0; i < 4; ++i) sum += joints[std::min<size_t>(binding.joints[i], last)] * binding.weights[i];
    return sum;
}

void place(Stage::Point& point, const Mat4& toWorld) {
    point.position = toWorld * Vec4(point.position, 1);
    const Vec3 normal = toWorld * Vec4(point.normal, 0);
    point.normal = normal / std::max(glm::length(normal), 1e-9f);
}

}  // namespace

void MeshRenderer::submit(Stage& stage) {
    if (!mesh || materials.empty()) return;
    const Mat4 toWorld = object().worldMatrix();
    std::vector<Mat4> joints;
    for (const Joint& joint : skin)
        joints.push_back(joint.bone ? joint.bone->worldMatrix() * joint.inverseBind : toWorld);

    for (size_t i = 0; i < mesh->parts.size(); ++i) {
        const Mesh::Part& part = mesh->parts[i];
        const bool skinned = !joints.empty() && !part.bindings.empty();
        std::vector<Stage::Point> points = part.points;
        for (size_t p = 0; p < points.size(); ++p)
            place(points[p], skinned ? blended(part.bindings[p], joints) : toWorld);
        stage.add(materials[std::min(i, materials.size() - 1)], points, part.indices, glm::length(Vec3(toWorld[0])));
    }
}

}  // namespace engine
