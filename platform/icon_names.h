#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// The character of the installed Material icon font that has this name, such as "alarm". Safe on any thread.
std::optional<char32_t> iconNamed(std::string_view name);

}  // namespace platform
