/*
 * Draws from one shared generator, so every extra draw shifts the numbers that follow a seed.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {
namespace {

std::mt19937_64& source() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::seed(uint64_t value) { source().seed(value); }

// The distribution includes both ends, hence `max - 1`: `range(0, 3)` gives 0, 1 or 2.
int Random::range(int min, int max) { return max <= min ? min : std::uniform_int_distribution(min, max - 1)(source()); }

float Random::range(float min, float max) { return min + (max - min) * std::generate_canonical<float, 24>(source()); }

}  // namespace engine
