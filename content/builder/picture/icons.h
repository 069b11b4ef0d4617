#pragma once

#include <string>

namespace content {

/// The character of the font "Material Icons" that has this name, as an XML reference. An unknown name fails the build.
std::string iconCharacter(const std::string& name);

}  // namespace content
