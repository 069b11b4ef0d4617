// The cost of a logic step and of a drawn frame during the puzzle's longest cascades.

#include <benchmark/benchmark.h>

#include "engine/render/screen.h"
#include "tests/driver/puzzle_table.h"
#include "tests/support/temp_folder.h"

namespace {

using app::BordManager;
using driver::PuzzleTable;

/// Blasts the whole board. With three colours, what falls in goes on matching for a long time.
void keepCascading(driver::Driver& driver) {
    if (PuzzleTable::state() != BordManager::OPERATION) return;
    PuzzleTable::board().spriteMax = 3;
    PuzzleTable table(driver);
    table.settle();
    PuzzleTable::arrange("o|o|o|o|/-/+/-/+/-/+/+");
    table.drag({0, 0}, {0, 0});
}

/// Times each call of `work` on its own, after `prepare`, and reports the median and the worst.
void measure(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& work) {
    std::vector<double> milliseconds;
    for (auto _ : state) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(taken.count());
        milliseconds.push_back(taken.count() * 1000);
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["worst_ms"] = milliseconds.back();
}

void logicStep(benchmark::State& state, driver::Driver* driver) {
    measure(
        state, [=] { keepCascading(*driver); }, [=] { driver->frames(1); });
}

/// Includes reading the picture back, which is what makes the rasteriser finish it.
void drawnFrame(benchmark::State& state, driver::Driver* driver) {
    const auto target = engine::Texture::renderTarget(engine::kScreenWidth, engine::kScreenHeight);
    const auto advance = [=] {
        keepCascading(*driver);
        driver->frames(1);
    };
    measure(state, advance, [&] {
        engine::Painter painter(*target);
        engine::drawScreen(painter);
        benchmark::DoNotOptimize(target->read());
    });
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const support::TempFolder folder;
    driver::Driver::Options options;
    options.launch.data = folder.path();
    options.launch.scene = "Game";
    driver::Driver driver(options);
    PuzzleTable(driver).begin();

    benchmark::RegisterBenchmark("PuzzleLogicStep", logicStep, &driver)->UseManualTime()->Iterations(5000);
    benchmark::RegisterBenchmark("PuzzleDrawnFrame", drawnFrame, &driver)->UseManualTime()->Iterations(400);
    benchmark::RunSpecifiedBenchmarks();
}
