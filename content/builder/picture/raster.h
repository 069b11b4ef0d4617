#pragma once

#include <string>

#include "content/builder/core/asset.h"

/// Pictures from finished SVG text, as large as the `width` and `height` of its root element.
namespace content {

Asset png(std::string svg);

/// For large pictures without transparency.
Asset jpeg(std::string svg);

}  // namespace content
