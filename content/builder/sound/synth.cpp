/*
 * Renders a score to stereo samples by adding up decaying sines and noise. The notes are mixed
 * into one buffer with room after the score's end, echoes are laid over the mix, a loop folds its
 * tail onto its start, and the result is scaled to the wanted peak. That order matters: folding
 * after the reverb carries the echoes across the joint, and scaling has to see the sums that
 * folding makes. Whatever is not a loop is then trimmed of its quiet end.
 */
#include "content/builder/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <numbers>
#include <random>

namespace content {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Has to exceed the longest release below, 0.7 seconds, or a note at the end of the score would be
// written past the buffer.
constexpr double kRingOutSeconds = 2.5;
// About 54 dB below full scale, compared after the scaling to the peak.
constexpr float kSilence = 0.002f;

/// One sine of a timbre.
struct Partial {
    double ratio;  // To the note's frequency.
    double level;
    double decay;  // Per second.
};

struct Instrument {
    double attack;  // Seconds.
    // Seconds from the end of the note's length to silence.
    double release;
    std::vector<Partial> partials;
    double vibrato = 0;  // Semitones.
    double drop = 0;     // Semitones above its pitch from which a drum skin falls.
    double noise = 0;
    double noiseDecay = 0;
};

// Drums have the pitch 0, about 8 Hz, so their ratios are large.
Instrument instrumentFor(Timbre timbre) {
    switch (timbre) {
        case Timbre::Bell: return {0.002, 0.7, {{1, 1, 2.6}, {2, 0.22, 4}, {3, 0.08, 7}, {5.4, 0.05, 16}}};
        case Timbre::Marimba: return {0.002, 0.2, {{1, 1, 9}, {4, 0.25, 32}, {9.2, 0.04, 70}}};
        case Timbre::Keys:
            return {0.005, 0.18, {{1, 1, 1.6}, {1.003, 0.3, 1.6}, {2, 0.35, 3}, {3, 0.1, 5}, {7, 0.03, 18}}};
        case Timbre::Pluck: return {0.003, 0.25, {{1, 1, 4}, {2, 0.5, 7}, {3, 0.28, 11}, {4, 0.14, 16}, {5, 0.07, 22}}};
        case Timbre::Flute: return {0.04, 0.12, {{1, 1, 0.4}, {2, 0.25, 0.6}, {3, 0.09, 0.8}}, 0.1};
        // The first two partials beat slowly against each other: at 440 Hz they lie 2.64 Hz apart.
        case Timbre::Pad: return {0.35, 0.6, {{0.997, 0.5, 0}, {1.003, 0.5, 0}, {2.004, 0.2, 0}, {2.995, 0.07, 0}}};
        case Timbre::Bass: return {0.008, 0.08, {{1, 1, 1.4}, {2, 0.45, 3}, {3, 0.16, 6}}};
        case Timbre::Bubble: return {0.004, 0.04, {{1, 1, 12}, {2, 0.1, 25}}};
        // 8.18 Hz * 6.4 is about 52 Hz, where the kick settles after starting 16 semitones higher,
        // near 132 Hz.
        case Timbre::Kick: return {0.002, 0.1, {{6.4, 1.2, 16}}, 0, 16};
        case Timbre::Snare: return {0.001, 0.1, {{24, 0.3, 35}}, 0, 4, 0.25, 26};
        case Timbre::Hat: return {0.001, 0.05, {}, 0, 0, 0.13, 65};
    }
    return {};
}

size_t sampleAt(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

double frequencyOf(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

// Rises in a straight line from 0, which avoids a click, and holds until `length`. The fall is
// squared: halfway through the release a quarter of the level is left.
double envelope(const Instrument& instrument, double length, double time) {
    const double fading = 1 - std::clamp((time - length) / instrument.release, 0.0, 1.0);
    return std::min(time / instrument.attack, 1.0) * fading * fading;
}

double pitchAt(const Note& note, const Instrument& instrument, double time) {
    constexpr double kVibratoRate = 5.2;
    constexpr double kDropRate = 45;
    // Glides evenly in semitones, not in Hz, and keeps the end pitch during the release.
    double pitch = std::lerp(note.pitch, note.endPitch, std::min(time / note.length, 1.0));
    if (instrument.vibrato > 0)
        pitch += instrument.vibrato * std::min(time * 3, 1.0) * std::sin(kTurn * kVibratoRate * time);
    // Falls fast: after 0.05 seconds a drop of 16 semitones is down to about 1.7.
    if (instrument.drop > 0) pitch += instrument.drop * std::exp(-kDropRate * time);
    return pitch;
}

void addNote(const Note& note, Samples& samples) {
    const Instrument instrument = instrumentFor(note.timbre);
    // Runs from 0 at the left to a quarter turn at the right. As the squares of cosine and sine
    // add up to 1, the power is the same at each pan; the centre gives both ears 0.71.
    const double angle = (note.pan + 1) * kTurn / 8;
    const glm::vec2 gain = glm::dvec2(std::cos(angle), std::sin(angle)) * note.level;
    const size_t first = sampleAt(note.start);
    // Seeded by the start, so that a score renders the same each time while hits at different
    // times differ.
    std::minstd_rand random(first + 1);
    double phase = 0;
    double lastNoise = 0;

    for (size_t index = 0, count = sampleAt(note.length + instrument.release); index < count; ++index) {
        const double time = static_cast<double>(index) / kSampleRate;
        const double frequency = frequencyOf(pitchAt(note, instrument, time));
        // Summed up step by step because the frequency changes; frequency * time would make the
        // phase jump in a glide. It is not wrapped at a full turn, which would break partials with
        // ratios such as 5.4.
        phase += kTurn * frequency / kSampleRate;
        double value = 0;
        for (const Partial& partial : instrument.partials) {
            // Above half the sample rate, a sine would come out as a false lower tone.
            if (frequency * partial.ratio > kSampleRate / 2) continue;
            value += partial.level * std::exp(-partial.decay * time) * std::sin(phase * partial.ratio);
        }
        if (instrument.noise > 0) {
            // The difference of white noise is a soft hiss without rumble.
            const double noise = 2.0 * random() / random.max() - 1;
            value += instrument.noise * std::exp(-instrument.noiseDecay * time) * (noise - lastNoise);
            lastNoise = noise;
        }
        samples[first + index] += gain * static_cast<float>(value * envelope(instrument, note.length, time));
    }
}

/// A small hall: damped echoes at lengths that share no factor, different for each ear.
void addReverb(Samples& samples, float amount) {
    constexpr size_t kDelays[2][6] = {{1433, 1601, 1867, 2053, 2251, 2399}, {1481, 1667, 1823, 2089, 2203, 2441}};
    // Must stay below 1 for the echoes to die away.
    constexpr float kFeedback = 0.78f;
    // The share kept of the previous value, which dulls the echo a little more on each pass.
    constexpr float kDamping = 0.45f;
    // A copy, because the loops add to `samples`, and no delay line should take in the output of
    // another.
    const Samples dry = samples;
    for (int ear = 0; ear < 2; ++ear) {
        for (const size_t delay : kDelays[ear]) {
            std::vector<float> line(delay);
            float damped = 0;
            for (size_t index = 0; index < dry.size(); ++index) {
                // The slot still holds what was stored `delay` samples ago, so it has to be read
                // before it is overwritten below.
                float& echo = line[index % delay];
                damped = std::lerp(echo, damped, kDamping);
                samples[index][ear] += echo * amount / std::size(kDelays[ear]);
                echo = dry[index][ear] + damped * kFeedback;
            }
        }
    }
}

void wrapAround(Samples& samples, size_t length) {
    // A tail longer than the loop goes round more than once: with a length of 4, sample 9 lands on
    // 1. The length must not be 0.
    for (size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
    samples.resize(length);
}

float loudness(glm::vec2 sample) { return std::max(std::abs(sample.x), std::abs(sample.y)); }

void normalise(Samples& samples, float peak) {
    // Both ears share one factor, which keeps the panning. The samples must not be empty; the room
    // for ringing out sees to that.
    const float loudest = loudness(std::ranges::max(samples, {}, loudness));
    if (loudest == 0) return;
    for (glm::vec2& sample : samples) sample *= peak / loudest;
}

}  // namespace

Samples synthesise(const Score& score) {
    Samples samples(sampleAt(score.length + kRingOutSeconds));
    for (const Note& note : score.notes) addNote(note, samples);
    addReverb(samples, static_cast<float>(score.reverb));
    if (score.loops) wrapAround(samples, sampleAt(score.length));
    normalise(samples, static_cast<float>(score.peak));
    while (!score.loops && samples.size() > 1 && loudness(samples.back()) < kSilence) samples.pop_back();
    return samples;
}

}  // namespace content
