// The cost of a logic step and of a drawn frame during the puzzle's longest cascades.

#include <benchmark/benchmark.h>

#include "tests/bench/measure.h"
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

void logicStep(benchmark::State& state, driver::Driver* driver) {
    bench::measure(
        state, [=] { keepCascading(*driver); }, [=] { driver->frames(1); });
}

void drawnFrame(benchmark::State& state, driver::Driver* driver) {
    bench::measureDrawing(state, [=] {
        keepCascading(*driver);
        driver->frames(1);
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
