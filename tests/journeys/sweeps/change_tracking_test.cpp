// Draws every step of every tour as the window does, again only where the picture changed, and at random steps
// compares the kept picture with one drawn whole: they must be the same, pixel for pixel.

#include <fstream>
#include <random>

#include "app/prelude.h"
#include "engine/render/screen.h"
#include "tests/journeys/sweeps/sweep_test_base.h"

namespace app {
namespace {

/// On average one step in this many is compared.
constexpr unsigned kStepsPerComparison = 40;

/// How many pixels differ, and the rectangle that holds them.
struct Difference {
    int pixels = 0;
    glm::ivec2 min{std::numeric_limits<int>::max()}, max{-1};
};

Difference between(const Picture& a, const Picture& b) {
    Difference difference;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.at(x, y) == b.at(x, y)) continue;
            ++difference.pixels;
            difference.min = glm::min(difference.min, {x, y});
            difference.max = glm::max(difference.max, {x, y});
        }
    }
    return difference;
}

using ChangeTracking = driver::TourSweep;

TEST_P(ChangeTracking, KeepsThePictureThatAWholeRedrawMakes) {
    const std::filesystem::path evidence = folder() / "differs.png";
    const auto result = onACopy([&](driver::Driver& app) {
        engine::KeptScreen kept;
        std::mt19937 dice(std::hash<std::string_view>()(GetParam().name));
        int compared = 0;
        const auto compare = [&] {
            ++compared;
            const Picture tracked = kept.read();
            const Picture whole = engine::captureScreen();
            const Difference difference = between(tracked, whole);
            if (difference.pixels == 0) return;
            std::ofstream(evidence, std::ios::binary) << platform::encodePng(tracked);
            throw driver::Error(
                fmt::format("in {}, after {} comparisons, {} pixels differ between ({}, {}) and ({}, {}) "
                            "from the top left; the kept picture is {}",
                            app.scene(), compared, difference.pixels, difference.min.x, difference.min.y,
                            difference.max.x, difference.max.y, evidence.string()));
        };
        app.wrapSteps([&](auto step) {
            step();
            kept.update(glm::ivec2(engine::kScreenSize));
            if (dice() % kStepsPerComparison == 0) compare();
        });
        GetParam().play(app);
        app.wrapSteps({});
        compare();
        return fmt::format("{} comparisons", compared);
    });
    EXPECT_TRUE(result.succeeded) << result.text;
    fmt::print("{}: {}\n", GetParam().name, result.text);
}

FOR_EVERY_TOUR(ChangeTracking);

}  // namespace
}  // namespace app
