/*
 * Converts between Euler angles, quaternions and axes, and finds the bounds of transformed
 * rectangles.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {

Quat fromEuler(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the value just past 1, for which `asin` has no answer.
    const float sinX = glm::clamp(-m[2][1], -1.f, 1.f);
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    const bool locked = std::abs(sinX) > 0.99999f;
    const Vec3 angle(std::asin(sinX), locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                     locked ? 0.f : std::atan2(m[0][1], m[1][1]));
    Vec3 degrees = glm::degrees(angle);
    for (int axis = 0; axis < 3; ++axis) {
        // So -90 becomes 270, while -0.0005 becomes 0 and not 359.9995.
        if (degrees[axis] < 0) degrees[axis] = degrees[axis] > -1e-3f ? 0 : degrees[axis] + 360;
    }
    return degrees;
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    constexpr float kTiny = 1e-6f;
    if (glm::length(forward) < kTiny) return {1, 0, 0, 0};
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // Looking along `up` leaves no sideways direction, so +x stands in.
    x = glm::length(x) < kTiny ? Vec3(1, 0, 0) : glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Rect transformed(const Rect& rect, const Mat4& matrix) {
    const Vec2 centre(matrix * Vec4(rect.centre(), 0, 1));
    // Each axis adds its absolute extent: a 4 by 2 rectangle turned by 90 degrees becomes 2 by 4.
    // The matrix must be affine, as w is not divided out.
    const Vec2 size = glm::abs(Vec2(matrix[0])) * rect.size().x + glm::abs(Vec2(matrix[1])) * rect.size().y;
    return Rect::around(centre, size);
}

}  // namespace engine
