#pragma once

#include <gmock/gmock.h>

#include <limits>

#include "engine/render/texture.h"

namespace platform {

inline void PrintTo(const Rgba& pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x} alpha {}", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace platform

namespace support {

/// The pixel at a point counted from the lower left, as the screen is.
inline platform::Rgba pixelAt(const platform::Picture& picture, engine::Vec2 point) {
    return picture.at(static_cast<int>(point.x), picture.height - 1 - static_cast<int>(point.y));
}

/// Matches a pixel of the colour 0xRRGGBB, give or take rounding.
MATCHER_P(LooksLike, rgb, fmt::format("looks like #{:06x}", rgb)) {
    constexpr int kTolerance = 3;
    const auto near = [](int a, int b) { return std::abs(a - b) <= kTolerance; };
    return near(arg.r, rgb >> 16 & 255) && near(arg.g, rgb >> 8 & 255) && near(arg.b, rgb & 255);
}

/// The bounds, from the lower left, of the pixels that differ from `background`; empty when there are none.
inline engine::Rect inkOf(const platform::Picture& picture, platform::Rgba background) {
    engine::Rect ink{{picture.width, picture.height}, {0, 0}};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const engine::Vec2 point{x, y};
            if (pixelAt(picture, point) != background) ink = {glm::min(ink.min, point), glm::max(ink.max, point + 1.f)};
        }
    }
    return ink;
}

/// How many pixels differ, and the rectangle that holds them, from the top left.
struct Difference {
    int pixels = 0;
    glm::ivec2 min{std::numeric_limits<int>::max()}, max{-1};
};

/// The pixels of two pictures of one size that differ by more than `levels` in any channel.
inline Difference between(const platform::Picture& a, const platform::Picture& b, int levels = 0) {
    const auto near = [levels](platform::Rgba p, platform::Rgba q) {
        return std::abs(p.r - q.r) <= levels && std::abs(p.g - q.g) <= levels && std::abs(p.b - q.b) <= levels &&
               std::abs(p.a - q.a) <= levels;
    };
    Difference difference;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (near(a.at(x, y), b.at(x, y))) continue;
            ++difference.pixels;
            difference.min = glm::min(difference.min, {x, y});
            difference.max = glm::max(difference.max, {x, y});
        }
    }
    return difference;
}

}  // namespace support
