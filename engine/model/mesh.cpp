/*
 * Gives the stage each part of a mesh along with a function that places its points in the world.
 * `submit` works out the joint matrices at once, while the points are placed when that function is
 * called. A point follows the object's matrix, a single joint, or a weighted sum of four.
 */
#include "engine/model/mesh.h"

namespace engine {
namespace {

// Written out, as glm's own product is not inlined into these loops over every point.
Vec3 placed(const Mat4& m, Vec3 p) { return Vec3(m[0]) * p.x + Vec3(m[1]) * p.y + Vec3(m[2]) * p.z + Vec3(m[3]); }
// Leaves out the translation, which must not affect a direction.
Vec3 turned(const Mat4& m, Vec3 v) { return Vec3(m[0]) * v.x + Vec3(m[1]) * v.y + Vec3(m[2]) * v.z; }

void place(Stage::Point& point, const Stage::Point& from, const Mat4& toWorld) {
    point = from;
    point.position = placed(toWorld, from.position);
    const Vec3 normal = turned(toWorld, from.normal);
    // The lower bound avoids a division by zero; a zero normal stays zero.
    point.normal = normal * (1 / std::max(glm::length(normal), 1e-9f));
}

}  // namespace

void MeshRenderer::submit(Stage& stage) {
    if (!mesh || materials.empty()) return;
    const Mat4 toWorld = object().worldMatrix();
    auto joints = std::make_shared<std::vector<Mat4>>();
    // A joint without a bone still takes up an entry, so that the numbers in the bindings go on
    // matching.
    for (const Joint& joint : skin)
        joints->push_back(joint.bone ? joint.bone->worldMatrix() * joint.inverseBind : toWorld);

    for (size_t i = 0; i < mesh->parts.size(); ++i) {
        const Mesh::Part& part = mesh->parts[i];
        // Placed later, perhaps on a worker: what it reads is its own, or the mesh's, which it keeps.
        const auto placing = [mesh = mesh, &part, toWorld, joints](std::span<Stage::Point> points) {
            if (joints->empty() || part.bindings.empty()) {
                for (size_t p = 0; p < points.size(); ++p) place(points[p], part.points[p], toWorld);
                return;
            }
            const size_t lastJoint = joints->size() - 1;
            for (size_t p = 0; p < points.size(); ++p) {
                const Mesh::Binding& binding = part.bindings[p];
                // A full first weight needs no blending.
                if (binding.weights[0] >= 1) {
                    place(points[p], part.points[p], (*joints)[std::min<size_t>(binding.joints[0], lastJoint)]);
                    continue;
                }
                // With weights 0.75 and 0.25 on joints that shift by 0 and 4 along x, the point
                // shifts by 1.
                Mat4 sum(0);
                for (int j = 0; j < 4; ++j)
                    sum += (*joints)[std::min<size_t>(binding.joints[j], lastJoint)] * binding.weights[j];
                place(points[p], part.points[p], sum);
            }
        };
        stage.add(materials[std::min(i, materials.size() - 1)], part.points.size(), placing, part.indices,
                  glm::length(Vec3(toWorld[0])));
    }
}

}  // namespace engine
