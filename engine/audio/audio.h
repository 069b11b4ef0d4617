#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// A sound or a tune. A cheap value; empty when made by default.
class Clip {
public:
    Clip() = default;

    /// From the bytes of an Ogg Vorbis or WAV file; empty when they are neither. Decoding happens on a worker.
    static Clip fromFile(std::string file, std::string name = {});

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Clip&) const = default;

    /// The name it was loaded by, without folders.
    std::string name() const;

    /// In seconds; 0 when empty.
    float length() const;

    /// Whether another copy of this clip exists.
    bool shared() const { return data_.use_count() > 1; }

private:
    friend class AudioChannel;
    struct Data;

    std::shared_ptr<Data> data_;
};

/// Plays one clip at a time, and falls silent when it is destroyed.
///
/// Whether it is playing follows the app's time, so it behaves alike with and without a sound device.
class AudioChannel {
public:
    AudioChannel() = default;
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;
    ~AudioChannel();

    const Clip& clip() const { return clip_; }
    /// Stops what is playing.
    void setClip(Clip clip);

    bool loop() const { return loop_; }
    /// A clip that is playing starts again when this changes.
    void setLoop(bool loop);

    /// From 0 to 1.
    float volume() const { return volume_; }
    void setVolume(float volume);

    /// Plays the clip from its start. Does nothing without a clip.
    void play();
    void play(Clip clip);
    void stop();
    bool isPlaying() const;

private:
    static void startWaitingVoices();

    /// The mixer's channel that it sounds on, if any.
    std::optional<int> voice() const;

    Clip clip_;
    bool loop_ = false;
    float volume_ = 1;
    /// The step in which `play` was called, until `stop`.
    std::optional<uint64_t> startFrame_;
};

namespace audio {

/// Opens the sound device. Until then, and where there is none, everything plays in silence.
void openDevice();
void closeDevice();

/// Holds all sound while the app is in the background.
void setPaused(bool paused);

}  // namespace audio
}  // namespace engine
