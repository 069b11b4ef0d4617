#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "content/builder/sound/score.h"

namespace content {

inline constexpr int kSampleRate = 44100;

/// Left and right.
using Samples = std::vector<glm::vec2>;

/// Plays a score. In a loop, whatever rings past the end sounds on at the start, so the joint cannot be heard.
Samples synthesise(const Score& score);

}  // namespace content
