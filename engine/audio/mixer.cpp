#include "engine/audio/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/audio/sound_file.h"

namespace engine::mixer {
namespace {

constexpr int kBufferFrames = 1024;

struct Voice {
    std::span<const int16_t> samples;
    std::size_t at = 0;
    bool loop = false;
    bool playing = false;
    float volume = 1;
};

SDL_AudioDeviceID device = 0;
/// Read by the device's thread while it holds the device's lock, and changed only under that lock. Never destroyed:
/// when the app ends without closing the device, its thread goes on mixing while the program's statics go.
auto& voices = *new std::vector<Voice>;
auto& sums = *new std::vector<float>;

/// Holds the device's thread off the voices for as long as it lives.
struct Locked {
    Locked() { SDL_LockAudioDevice(device); }
    ~Locked() { SDL_UnlockAudioDevice(device); }
    Locked(const Locked&) = delete;
};

void mix(void*, Uint8* stream, int bytes) {
    auto out = std::span(reinterpret_cast<int16_t*>(stream), bytes / sizeof(int16_t));
    sums.assign(out.size(), 0.f);
    for (Voice& voice : voices) {
        for (std::size_t i = 0; voice.playing && i < out.size();) {
            const std::size_t count = std::min(out.size() - i, voice.samples.size() - voice.at);
            for (std::size_t k = 0; k < count; ++k) sums[i + k] += voice.samples[voice.at + k] * voice.volume;
            i += count;
            voice.at += count;
            if (voice.at < voice.samples.size()) continue;
            voice.at = 0;
            voice.playing = voice.loop && !voice.samples.empty();
        }
    }
    std::ranges::transform(sums, out.begin(), [](float sum) {
        return static_cast<int16_t>(std::clamp(sum, float(INT16_MIN), float(INT16_MAX)));
    });
}

}  // namespace

bool open(int count) {
    if (device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    const SDL_AudioSpec wanted{.freq = sound_file::kSampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = sound_file::kChannels,
                               .samples = kBufferFrames,
                               .callback = mix};
    // Whatever the device takes, SDL converts to it.
    // Without one, sound stays set up: shutting it down waits for SDL's watch for new devices, up to 0.1 s.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device) return false;
    voices.assign(count, {});
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void close() {
    if (!device) return;
    SDL_CloseAudioDevice(device);
    device = 0;
    voices.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> freeVoice() {
    if (!device) return std::nullopt;
    const Locked locked;
    const auto found = std::ranges::find(voices, false, &Voice::playing);
    return found == voices.end() ? std::nullopt : std::optional<int>(found - voices.begin());
}

void play(int voice, std::span<const int16_t> samples, bool loop, float volume) {
    if (!device) return;
    const Locked locked;
    voices.at(voice) = {.samples = samples, .loop = loop, .playing = !samples.empty(), .volume = volume};
}

void setVolume(int voice, float volume) {
    if (!device) return;
    const Locked locked;
    voices.at(voice).volume = volume;
}

void stop(int voice) {
    if (!device) return;
    const Locked locked;
    voices.at(voice) = {};
}

void setPaused(bool paused) {
    if (device) SDL_PauseAudioDevice(device, paused);
}

}  // namespace engine::mixer
