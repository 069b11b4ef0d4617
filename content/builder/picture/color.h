#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/roster.h"

/// Arithmetic on colours written as "#rrggbb".
namespace content {

std::string hexColor(uint32_t rgb);

/// `amount` of the way, 0 to 1, from one colour to the other.
std::string mix(std::string_view from, std::string_view to, double amount);

/// Towards white.
std::string lighter(std::string_view color, double amount);

/// Darker and richer, as a shadow or an outline is painted; adding black would look muddy.
std::string darker(std::string_view color, double amount);

/// What the app's tint makes of the colour, but kept between dull and glaring so that it can fill a large area.
std::string tinted(std::string_view color, common::Tint tint);

}  // namespace content
