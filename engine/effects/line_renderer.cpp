/*
 * Turns each pair of neighbouring points into a quad, widened at right angles to the segment and
 * to the line of sight.
 */
#include "engine/effects/line_renderer.h"

#include "engine/render/stage.h"

namespace engine {

void LineRenderer::submit(Stage& stage) {
    std::vector<Stage::Point> corners;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1], to = points[i];
        const Vec3 across = glm::cross(to - from, stage.eye() - from);
        // Zero if the points coincide or the segment aims straight at the eye; normalising it
        // would give NaN.
        if (across == Vec3(0)) continue;
        const Vec3 side = glm::normalize(across) * (width / 2);
        for (Vec3 corner : {from - side, from + side, to + side, to - side})
            corners.push_back({.position = corner, .color = color});
    }
    stage.addQuads(nullptr, corners);
}

}  // namespace engine
