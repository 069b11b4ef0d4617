#pragma once

#include <algorithm>
#include <span>

namespace bench {

/// How many rounds at either end of a series are weighed against each other.
inline constexpr size_t kGrowthWindow = 5;

/// What was held for good at the start of a series of rounds and at its end: the least that any of the first
/// `kGrowthWindow` rounds held, and the least that any of the last held. What is held only now and then lifts some
/// rounds and never the least of them, so it is no growth; what stays lifts every round after it. A series too short
/// to have two windows that do not overlap is weighed first against last.
struct Growth {
    /// How many rounds at either end were weighed.
    size_t window = 0;
    double from = 0;
    double to = 0;

    explicit Growth(std::span<const double> held) {
        if (held.empty()) return;
        window = held.size() >= 2 * kGrowthWindow ? kGrowthWindow : 1;
        from = std::ranges::min(held.first(window));
        to = std::ranges::min(held.last(window));
    }

    double percent() const { return from > 0 ? (to / from - 1) * 100 : 0; }
};

}  // namespace bench
