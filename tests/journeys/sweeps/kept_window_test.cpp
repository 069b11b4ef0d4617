// Plays every tour in a real window on a virtual display, drawn as the main loop draws it, and at random steps
// compares what the display shows of the window with the window drawn whole, bars included: pixel for pixel as the
// window keeps its picture, and within a shade or two the plain way, which shares none of that code. Now and then the
// window is resized, or hidden and shown again, as a desktop would, and left with what it showed painted over.

#include <random>

#include "app/prelude.h"
#include "engine/loop/window_picture.h"
#include "tests/journeys/sweeps/sweep_test_base.h"
#include "tests/support/window_pixels.h"

namespace app {
namespace {

using namespace std::chrono_literals;

/// On average one step in this many is compared.
constexpr unsigned kStepsPerComparison = 40;

/// The sizes that the window is given in turn, with bars at the sides, at the top and bottom, and none.
constexpr std::array kSizes = {glm::ivec2(900, 700), glm::ivec2(500, 1000), glm::ivec2(375, 667)};

using KeptWindow = driver::TourSweep;

TEST_P(KeptWindow, ShowsWhatAWholeRedrawDrawsThere) {
    support::useVirtualDisplay();
    std::optional<platform::Window> window;
    const auto result = onACopy(
        [&](driver::Driver& app) {
            if (!window->showsOnlyWhatIsFlushed()) throw driver::Error("the window is not drawn in software");
            engine::WindowPicture picture(*window);
            const support::XWindow x;
            // Not the steps that the sweep of the picture kept in a texture compares.
            std::mt19937 dice(std::hash<std::string>()(fmt::format("in a window: {}", GetParam().name)));
            int compared = 0, resized = 0, hidden = 0;

            // What the desktop did shows in the window's state once the window has heard of it.
            const auto until = [&](const std::function<bool()>& done, std::string_view what) {
                for (int i = 0; (window->poll(), !done()); ++i) {
                    if (i == 5000) throw driver::Error(fmt::format("the window never heard that {}", what));
                    std::this_thread::sleep_for(2ms);
                }
            };
            const auto compare = [&] {
                ++compared;
                const platform::Picture shown = x.read();
                const std::string differences = support::differencesFromWhole(*window, x, shown);
                if (differences.empty()) return;
                throw driver::Error(fmt::format("in {}, resized {} times and hidden {}, after {} comparisons, {}",
                                                app.scene(), resized, hidden, compared, differences));
            };
            // At one step compared in three the window is then resized, and at another hidden and shown again; either
            // way the desktop leaves it painted over, and it is drawn and compared once more.
            int stepsCompared = 0;
            const auto handleTheWindow = [&] {
                if (stepsCompared % 3 == 1) {
                    const glm::ivec2 size = kSizes[resized++ % kSizes.size()];
                    x.resize(size);
                    until([&] { return window->screenArea().windowSize == size; }, "it was resized");
                } else if (stepsCompared % 3 == 2) {
                    ++hidden;
                    x.hide();
                    until([&] { return window->inBackground(); }, "it was hidden");
                    x.show();
                    until([&] { return !window->inBackground(); }, "it was shown");
                } else {
                    return false;
                }
                support::paintOver(*window);
                return true;
            };
            app.wrapSteps([&](auto step) {
                step();
                // The driver gives the input; the window's own is only to be heard.
                window->poll();
                picture.draw();
                if (dice() % kStepsPerComparison != 0) return;
                ++stepsCompared;
                // What the steps since the last comparison drew, changes alone; then all of it, drawn afresh.
                compare();
                if (!handleTheWindow()) return;
                picture.draw();
                compare();
            });
            GetParam().play(app);
            app.wrapSteps({});
            compare();
            return fmt::format("{} comparisons", compared);
        },
        [&] { window.emplace(platform::Window::Options{.title = "Pelloran", .screenSize = engine::kScreenSize}); });
    EXPECT_TRUE(result.succeeded) << result.text;
    fmt::print("{}: {}\n", GetParam().name, result.text);
}

FOR_EVERY_TOUR(KeptWindow);

}  // namespace
}  // namespace app
