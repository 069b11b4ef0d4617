#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "tests/bench/surface.h"

namespace bench {

/// Times `work` alone, and reports its first call, and the median, the 99th percentile and the worst of the rest.
inline void measure(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& work) {
    std::vector<double> milliseconds;
    for (auto _ : state) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(taken.count());
        milliseconds.push_back(taken.count() * 1000);
    }
    // The first call also pays for what is made on first use: shaders, glyphs and textures.
    state.counters["first_ms"] = milliseconds.front();
    milliseconds.erase(milliseconds.begin());
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["worst_ms"] = milliseconds.back();
}

inline void measureDrawing(benchmark::State& state, const std::function<void()>& prepare) {
    const Surface surface;
    measure(state, prepare, [&] { surface.draw(engine::drawScreen); });
}

}  // namespace bench
