#pragma once

#include <cstdint>

namespace engine {

/// Random numbers for play, never for secrets. A seed gives the same run every time.
struct Random {
    static void seed(uint64_t value);

    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    static int range(int min, int max);

    /// From `min` to `max`.
    static float range(float min, float max);

    /// From 0 to 1.
    static float value() { return range(0.f, 1.f); }
};

}  // namespace engine
