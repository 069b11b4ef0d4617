#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// Reads Ogg Vorbis and WAV files from memory. Safe on any thread.
///
/// The mixer could decode them too, but it holds up all sound for as long as that takes.
namespace engine::sound_file {

/// What `decode` produces: interleaved 16-bit samples.
inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

/// In seconds. Nothing for a file that is no sound, or claims an absurd length.
std::optional<float> length(std::string_view file);

/// As much as could be read.
std::vector<int16_t> decode(std::string_view file);

}  // namespace engine::sound_file
