#pragma once

#include <string>
#include <vector>

namespace content {

enum class Timbre { Bell, Marimba, Keys, Pluck, Flute, Pad, Bass, Bubble, Kick, Snare, Hat };

struct Note {
    Timbre timbre;
    double start;  ///< Seconds.
    double length;
    double pitch;     ///< In semitones; 69 is A4.
    double endPitch;  ///< Where it has glided to by its end.
    double level;
    double pan;  ///< -1 (left) to 1.
};

struct Score {
    std::vector<Note> notes;
    double length = 0;  ///< Seconds, not counting what rings on.
    bool loops = false;
    double reverb = 0;
    double peak = 0.7;  ///< Of the finished sound, where 1 is full scale.
};

/// Reads the notation of `.tune` files, which docs/content.md describes. A mistake fails the build.
Score parseScore(const std::string& notation);

}  // namespace content
