#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// The screen as the app sees it, whatever the window's size: origin at the lower left, y up.
inline constexpr float kScreenWidth = 750;
inline constexpr float kScreenHeight = 1334;
inline constexpr Vec2 kScreenSize{kScreenWidth, kScreenHeight};

/// An upright rectangle between two corners.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    Rect grown(float margin) const { return {min - margin, max + margin}; }
    bool operator==(const Rect&) const = default;
};

/// The direction need not be of length 1.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// Red, green, blue and opacity from 0 to 1, not premultiplied. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    static constexpr Color white() { return {}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {1, 1, 1, 0}; }
    static constexpr Color grey(float level, float alpha = 1) { return {level, level, level, alpha}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color mix(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

/// The rotation of Euler angles in degrees, applied about z, then x, then y.
Quat fromEuler(Vec3 degrees);

/// The Euler angles of a rotation, each from 0 up to 360.
Vec3 toEuler(Quat rotation);

/// The rotation that turns +z to `forward` and keeps +y as near to `up` as it can.
Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

/// `v` as seen from axes that are turned by `degrees` about z (counter-clockwise).
inline Vec2 inTurnedAxes(Vec2 v, float degrees) {
    const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
    return {v.x * c + v.y * s, v.y * c - v.x * s};
}

/// The smallest upright rectangle around `rect` once it has been through `matrix`.
Rect transformed(const Rect& rect, const Mat4& matrix);

}  // namespace engine
