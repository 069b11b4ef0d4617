#pragma once

#include <cstdint>
#include <optional>
#include <span>

/// The sound device and the voices mixed into it: each plays one run of samples, once or over and over, at its own
/// volume. Samples are 16-bit and interleaved, at the rate and in the channels of `sound_file`.
namespace engine::mixer {

/// Opens the default device with `voices` silent voices. False when there is none; SDL_GetError says why.
bool open(int voices);
/// Silences every voice and closes the device.
void close();

/// The first voice that is silent, if any.
std::optional<int> freeVoice();

/// Plays `samples` on `voice` from their start, in place of what it played. They must stay until the voice is
/// stopped or has played them to their end.
void play(int voice, std::span<const int16_t> samples, bool loop, float volume);
/// From 0 to 1.
void setVolume(int voice, float volume);
void stop(int voice);

/// Holds every voice where it is, or lets them go on.
void setPaused(bool paused);

}  // namespace engine::mixer
