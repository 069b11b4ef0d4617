#pragma once

#include <string>

/// Web addresses as pages use them.
namespace engine::web {

/// Where `reference` leads from the page at `base`.
std::string resolve(const std::string& base, const std::string& reference);

/// Whether both have the same scheme, host and port.
bool sameSite(const std::string& a, const std::string& b);

std::string withoutFragment(const std::string& address);

/// What follows the "#", decoded.
std::string fragmentOf(const std::string& address);

}  // namespace engine::web
