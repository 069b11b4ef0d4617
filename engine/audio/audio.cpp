#include "engine/audio/audio.h"

#include "engine/audio/sound_file.h"
#include "engine/core/jobs.h"
#include "engine/core/step_time.h"
#include "engine/core/world.h"
#include "platform/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>

namespace engine {
namespace {

constexpr int kVoices = 32;
constexpr int kBufferFrames = 1024;

bool deviceOpen = false;

/// The channel that last played on each of the mixer's voices.
std::array<const AudioChannel*, kVoices> voiceOwners{};

/// Channels that play a clip which is still being decoded. Never destroyed, because static channels leave it late.
auto& waitingChannels = *new std::vector<AudioChannel*>;

int mixerVolume(float volume) { return std::lround(volume * MIX_MAX_VOLUME); }

}  // namespace

struct Clip::Data {
    /// Shared with the worker that fills it in.
    struct Samples {
        std::vector<int16_t> values;
        Mix_Chunk chunk{};
        std::atomic<bool> ready = false;
    };

    std::string name;
    float length = 0;
    /// Until decoding begins.
    std::string file;
    std::shared_ptr<Samples> samples;

    void beginDecoding() {
        if (samples || !deviceOpen) return;
        samples = std::make_shared<Samples>();
        jobs::submit([into = samples, file = std::move(file)] {
            into->values = sound_file::decode(file);
            into->chunk = {.abuf = reinterpret_cast<Uint8*>(into->values.data()),
                           .alen = static_cast<Uint32>(into->values.size() * sizeof(int16_t)),
                           .volume = MIX_MAX_VOLUME};
            into->ready = true;
        });
    }
};

Clip Clip::fromFile(std::string file, std::string name) {
    const auto length = sound_file::length(file);
    if (!length) return {};
    Clip clip;
    clip.data_ = std::make_shared<Data>(Data{std::move(name), *length, std::move(file)});
    clip.data_->beginDecoding();
    return clip;
}

std::string Clip::name() const { return data_ ? data_->name : std::string{}; }

float Clip::length() const { return data_ ? data_->length : 0; }

AudioChannel::~AudioChannel() { stop(); }

void AudioChannel::setClip(Clip clip) {
    stop();
    clip_ = std::move(clip);
}

void AudioChannel::setLoop(bool loop) {
    if (loop == loop_) return;
    const bool playing = isPlaying();
    stop();
    loop_ = loop;
    if (playing) play();
}

void AudioChannel::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (const auto own = voice()) Mix_Volume(*own, mixerVolume(volume_));
}

void AudioChannel::play() {
    stop();
    if (!clip_) return;
    startFrame_ = Time::frame();
    if (!deviceOpen) return;

    clip_.data_->beginDecoding();
    waitingChannels.push_back(this);
    world::addSystem(world::Phase::EndOfFrame, startWaitingVoices);
}

void AudioChannel::play(Clip clip) {
    setClip(std::move(clip));
    play();
}

void AudioChannel::stop() {
    startFrame_.reset();
    std::erase(waitingChannels, this);
    if (const auto own = voice()) {
        Mix_HaltChannel(*own);
        voiceOwners[*own] = nullptr;
    }
}

bool AudioChannel::isPlaying() const {
    return startFrame_ && (loop_ || (Time::frame() - *startFrame_) * Time::kStep < clip_.length());
}

std::optional<int> AudioChannel::voice() const {
    const auto found = std::ranges::find(voiceOwners, this);
    return found == voiceOwners.end() ? std::nullopt : std::optional<int>(found - voiceOwners.begin());
}

void AudioChannel::startWaitingVoices() {
    std::erase_if(waitingChannels, [](AudioChannel* channel) {
        Clip::Data::Samples& samples = *channel->clip_.data_->samples;
        if (!samples.ready) return false;

        constexpr int kAnyGroup = -1;
        constexpr int kForever = -1;
        const int free = Mix_GroupAvailable(kAnyGroup);
        if (free < 0 || samples.values.empty()) return true;
        voiceOwners[free] = channel;
        Mix_Volume(free, mixerVolume(channel->volume_));
        Mix_PlayChannel(free, &samples.chunk, channel->loop_ ? kForever : 0);
        return true;
    });
}

void audio::openDevice() {
    if (deviceOpen) return;
    deviceOpen = Mix_OpenAudioDevice(sound_file::kSampleRate, AUDIO_S16SYS, sound_file::kChannels, kBufferFrames,
                                     nullptr, 0) == 0;
    if (deviceOpen) {
        Mix_AllocateChannels(kVoices);
    } else {
        platform::logs::info("No sound: {}", SDL_GetError());
    }
}

void audio::closeDevice() {
    if (!deviceOpen) return;
    deviceOpen = false;
    voiceOwners = {};
    waitingChannels.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void audio::setPaused(bool paused) {
    constexpr int kEveryVoice = -1;
    if (deviceOpen) (paused ? Mix_Pause : Mix_Resume)(kEveryVoice);
}

}  // namespace engine
