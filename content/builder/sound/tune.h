#pragma once

#include <string>

#include "content/builder/core/asset.h"

namespace content {

/// The sound that the notation of a `.tune` file describes: Ogg Vorbis if it loops, WAV if it is an effect.
Asset tune(const std::string& notation);

}  // namespace content
