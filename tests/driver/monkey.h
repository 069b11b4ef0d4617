#pragma once

#include <random>

#include "tests/driver/driver.h"

namespace driver {

/// Makes random gestures: mostly taps on controls, but also stray taps, drags, holds, pinches and typing.
class Monkey {
public:
    /// How long the app may go without a control to tap.
    static constexpr float kDeadEndSeconds = 120;

    Monkey(Driver& driver, uint64_t seed) : driver_(driver), random_(seed) {}

    /// Returns the scenes that it saw. Throws `Error` at a dead end.
    std::set<std::string> play(int gestures);

private:
    void gesture(const std::vector<sight::Control>& controls);
    void typeSomething();
    int below(int limit);
    Point anywhere();

    Driver& driver_;
    /// Its own, so that the app draws the same numbers whatever the monkey does.
    std::mt19937_64 random_;
    /// The step in which the screen began to offer no control.
    std::optional<uint64_t> stuckSince_;
};

}  // namespace driver
