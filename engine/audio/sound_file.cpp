/*
 * Measures and decodes sound files held in memory. A `Reader` lets libsndfile read the bytes
 * through callbacks and tells whether channels, rate and length are within limits. `length` needs
 * only the figures found on opening, while `decode` pulls blocks of floats through an SDL stream
 * that brings them to the output rate, channels and sample format.
 */
#include "engine/audio/sound_file.h"

#include <SDL_audio.h>
#include <sndfile.h>

#include <algorithm>
#include <memory>

namespace engine::sound_file {
namespace {

constexpr float kMaxSeconds = 15 * 60;
constexpr int kMinSampleRate = 4000;
constexpr int kMaxSampleRate = 192'000;
constexpr int kFramesAtOnce = 8192;

/// An open sound file over bytes that outlive it.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {
        static SF_VIRTUAL_IO io{size, seek, read, nullptr, tell};
        // Opening already calls back into this object, so `bytes_` and `position_` must be set by
        // now. The library keeps the object's address, so it must not move.
        file_ = sf_open_virtual(&io, SFM_READ, &info_, this);
    }
    Reader(const Reader&) = delete;
    ~Reader() {
        if (file_) sf_close(file_);
    }

    bool usable() const {
        // The lower rate limit is checked before `seconds`, which divides by the rate.
        return file_ && info_.channels <= kChannels && info_.samplerate >= kMinSampleRate &&
               info_.samplerate <= kMaxSampleRate && seconds() <= kMaxSeconds;
    }
    const SF_INFO& info() const { return info_; }
    float seconds() const { return static_cast<float>(info_.frames) / info_.samplerate; }

    /// Returns how many samples it has filled in.
    size_t readInto(std::vector<float>& samples) { return sf_read_float(file_, samples.data(), samples.size()); }

private:
    static Reader& self(void* user) { return *static_cast<Reader*>(user); }
    static sf_count_t size(void* user) { return self(user).bytes_.size(); }
    static sf_count_t tell(void* user) { return self(user).position_; }

    static sf_count_t seek(sf_count_t offset, int whence, void* user) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(user) : size(user);
        // Keeps the position between 0 and the size. With 100 bytes and the position at 90, a move
        // of 20 from there is cut to 10 and ends at 100.
        return self(user).position_ = base + std::clamp(offset, -base, size(user) - base);
    }

    static sf_count_t read(void* into, sf_count_t count, void* user) {
        // At the very end `copy` gives 0; past it, it would throw, which the clamp in `seek`
        // prevents.
        const sf_count_t copied = self(user).bytes_.copy(static_cast<char*>(into), count, tell(user));
        self(user).position_ += copied;
        return copied;
    }

    std::string_view bytes_;
    sf_count_t position_ = 0;
    SF_INFO info_{};
    SNDFILE* file_ = nullptr;
};

}  // namespace

std::optional<float> length(std::string_view file) {
    const Reader reader(file);
    return reader.usable() ? std::optional(reader.seconds()) : std::nullopt;
}

std::vector<int16_t> decode(std::string_view file) {
    Reader reader(file);
    if (!reader.usable()) return {};
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(AUDIO_F32SYS, reader.info().channels, reader.info().samplerate, AUDIO_S16SYS, kChannels,
                           kSampleRate),
        SDL_FreeAudioStream);
    if (!converter) return {};

    // Whole frames, since libsndfile wants a count divisible by the channels: 16384 floats for
    // stereo.
    std::vector<float> block(kFramesAtOnce * reader.info().channels);
    while (const size_t count = reader.readInto(block)) {
        SDL_AudioStreamPut(converter.get(), block.data(), count * sizeof(float));
    }
    // Pushes out what the converter still holds back for resampling; without it the end of the
    // sound could be missing.
    SDL_AudioStreamFlush(converter.get());

    std::vector<int16_t> samples(SDL_AudioStreamAvailable(converter.get()) / sizeof(int16_t));
    if (!samples.empty()) SDL_AudioStreamGet(converter.get(), samples.data(), samples.size() * sizeof(int16_t));
    return samples;
}

}  // namespace engine::sound_file
