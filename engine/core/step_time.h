#pragma once

#include <cstdint>

namespace engine {

/// The app's own time, which advances in fixed steps whatever the display's rate.
class Time {
public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr float kStep = 1.f / kStepsPerSecond;

    /// How fast waits, tweens and animations run; 0 holds them. Steps and updates go on regardless.
    static inline float scale = 1;

    /// The scaled length of one step, in seconds.
    static float delta() { return kStep * scale; }

    /// Scaled seconds since the start.
    static double now() { return scaledSteps_ / kStepsPerSecond; }

    /// The number of the current step, from 1.
    static uint64_t frame() { return frame_; }

    /// Begins a step; only the world calls this.
    static void advance() {
        ++frame_;
        scaledSteps_ += scale;
    }

private:
    static inline uint64_t frame_ = 0;
    static inline double scaledSteps_ = 0;
};

}  // namespace engine
