/*
 * Parses "#rrggbb" into three channels from 0 to 1, calculates on them and prints the result in
 * the same form. Mixing and darkening work on the channels directly, while tinting goes through
 * hue, saturation and value and back.
 */
#include "content/builder/picture/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/glm.hpp>

#include "content/builder/core/error.h"

namespace content {
namespace {

using Rgb = glm::dvec3;

struct Hsv {
    double hue;  // Degrees.
    double saturation;
    double value;
};

Rgb parse(std::string_view color) {
    uint32_t rgb = 0;
    if (color.size() != 7 || color[0] != '#' || std::from_chars(&color[1], color.end(), rgb, 16).ptr != color.end()) {
        fail("\"{}\" is not a colour like #4bb8ee", color);
    }
    return Rgb(rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff) / 255.0;
}

std::string print(Rgb color) {
    // Clamping comes before the conversion to unsigned bytes, since a sum outside 0 to 1 would
    // spill into the neighbouring channel.
    const glm::uvec3 bytes = glm::round(glm::clamp(color, 0.0, 1.0) * 255.0);
    return hexColor(bytes.r << 16 | bytes.g << 8 | bytes.b);
}

Hsv toHsv(Rgb color) {
    const double top = std::max({color.r, color.g, color.b});
    const double range = top - std::min({color.r, color.g, color.b});
    // Greys have no hue, and the divisions below would be by zero.
    if (range == 0) return {0, 0, top};
    // The hue may come out negative, about -30 for "#ff0080"; the mod in toRgb wraps it round.
    const double sixths = top == color.r   ? (color.g - color.b) / range
                          : top == color.g ? (color.b - color.r) / range + 2
                                           : (color.r - color.g) / range + 4;
    return {sixths * 60, range / top, top};
}

Rgb toRgb(Hsv color) {
    // Hue 120 gives 2 + (0, 4, 2), which wraps to (2, 0, 4) and ends as (0, 1, 0), pure green.
    const Rgb pure = glm::clamp(glm::abs(glm::mod(color.hue / 60 + Rgb(0, 4, 2), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return color.value * glm::mix(Rgb(1), pure, std::min(color.saturation, 1.0));
}

}  // namespace

std::string hexColor(uint32_t rgb) { return fmt::format("#{:06x}", rgb); }

std::string mix(std::string_view from, std::string_view to, double amount) {
    return print(glm::mix(parse(from), parse(to), amount));
}

std::string lighter(std::string_view color, double amount) { return mix(color, "#ffffff", amount); }

std::string darker(std::string_view color, double amount) {
    const Rgb kShadow(0.34, 0.24, 0.38);
    // The power lowers weak channels more than strong ones, which enriches the colour. At amount
    // 0.5 a red of 0.5 becomes 0.5^1.8 * 0.67, about 0.19.
    return print(glm::pow(parse(color), Rgb(1 + 1.6 * amount)) * glm::mix(Rgb(1), kShadow, amount));
}

std::string tinted(std::string_view color, common::Tint tint) {
    const Rgb base = parse(color);
    Hsv hsv = toHsv(base);
    hsv.hue -= tint.hue;
    hsv.saturation *= std::min(std::sqrt(tint.saturation), 1.0f);
    const Rgb turned = toRgb(hsv);

    // Dark amber and red turn to mud, so they stay bright. Teal and grey come out much brighter than the blue they
    // were, and are dimmed until white text shows on them as well.
    if (turned.r > turned.b) return print(toRgb({hsv.hue - 5, toHsv(base).saturation, std::lerp(hsv.value, 1.0, 0.5)}));
    const auto brightness = [](Rgb rgb) { return glm::dot(rgb, Rgb(0.30, 0.59, 0.11)); };
    return print(turned * std::min(1.0, 1.06 * brightness(base) / brightness(turned)));
}

}  // namespace content
