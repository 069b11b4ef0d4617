/*
 * Plays clips through the mixer's voices and tracks which channel sounds on which voice. `play`
 * notes the current step and queues the channel; `startWaitingVoices` later gives a free voice to
 * those whose clip is decoded. Whether a channel is playing is worked out from steps and clip
 * length, not from the mixer. Channels are listed by raw pointer and the mixer reads samples that
 * the clip owns, so `stop` has to run before a channel or its clip goes.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/audio/sound_file.h"
#include "engine/core/jobs.h"
#include "engine/core/step_time.h"
#include "engine/core/world.h"
#include "platform/log.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>

namespace engine {
namespace {

constexpr int kVoices = 32;

bool deviceOpen = false;

/// The channel that last played on each of the mixer's voices.
std::array<const AudioChannel*, kVoices> voiceOwners{};

/// Channels that play a clip which is still being decoded. Never destroyed, because static channels leave it late.
auto& waitingChannels = *new std::vector<AudioChannel*>;

}  // namespace

struct Clip::Data {
    /// Shared with the worker that fills it in.
    struct Samples {
        std::vector<int16_t> values;
        // Set once `values` is complete; until it reads true, the main thread must not touch them.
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
        // The job holds the samples and the file itself, not this `Data`, which may be gone before
        // it ends.
        jobs::submit([into = samples, file = std::move(file)] {
            into->values = sound_file::decode(file);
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
    // The mixer may still be reading the old clip's samples, so the voice stops before they can be
    // freed.
    stop();
    clip_ = std::move(clip);
}

void AudioChannel::setLoop(bool loop) {
    if (loop == loop_) return;
    // Read before `stop`, which clears the start step that it depends on.
    const bool playing = isPlaying();
    stop();
    loop_ = loop;
    if (playing) play();
}

void AudioChannel::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (const auto own = voice()) mixer::setVolume(*own, volume_);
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
        mixer::stop(*own);
        voiceOwners[*own] = nullptr;
    }
}

bool AudioChannel::isPlaying() const {
    // With a step of 0.25 s and an unlooped clip of 1 s, this is true 0 to 3 steps after the start
    // and false from the 4th.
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

        const auto free = mixer::freeVoice();
        // Without a free voice, or with nothing decoded, the channel leaves the queue and stays
        // silent, though `isPlaying` still follows its length.
        if (!free || samples.values.empty()) return true;
        // Replaces an earlier channel whose sound ran out on this voice, so that its `stop` cannot
        // silence the new one.
        voiceOwners[*free] = channel;
        mixer::play(*free, samples.values, channel->loop_, channel->volume_);
        return true;
    });
}

void audio::openDevice() {
    if (deviceOpen) return;
    deviceOpen = mixer::open(kVoices);
    if (!deviceOpen) platform::logs::info("No sound: {}", SDL_GetError());
}

void audio::closeDevice() {
    if (!deviceOpen) return;
    deviceOpen = false;
    voiceOwners = {};
    waitingChannels.clear();
    mixer::close();
}

void audio::setPaused(bool paused) { mixer::setPaused(paused); }

}  // namespace engine
