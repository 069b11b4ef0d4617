#pragma once

#include <memory>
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

    struct Data;

private:
    friend class AudioChannel;

    std::shared_ptr<Data> data_;
};

/// Plays one clip at a time, and falls silent when it is destroyed.
///
/// Whether it is playing follows the app's time, so it behaves alike with and without a sound device.
class AudioChannel {
public:
    AudioChannel();
    ~AudioChannel();

    const Clip& clip() const;
    /// Stops what is playing.
    void setClip(Clip clip);

    bool loop() const;
    void setLoop(bool loop);

    /// From 0 to 1.
    float volume() const;
    void setVolume(float volume);

    /// Plays the clip from its start. Does nothing without a clip.
    void play();
    void play(Clip clip);
    void stop();
    bool isPlaying() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

namespace audio {

/// Opens the sound device. Until then, and where there is none, everything plays in silence.
void openDevice();
void closeDevice();

/// Moves every channel on by `seconds`; called once a step.
void advance(float seconds);

/// Holds all sound while the app is in the background.
void setPaused(bool paused);

}  // namespace audio
}  // namespace engine
