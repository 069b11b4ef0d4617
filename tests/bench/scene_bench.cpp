// One scene alone: plays a tour and times only the frames and steps of the named scene, beside one blended layer.
// Under a profiler, `bench::drawFrame` and `bench::logicStep` are the calls to count.
//
//   bench_scene TOUR SCENE [ROUNDS]

#include <random>

#include "app/frame/scene/scene_controller.h"
#include "engine/core/fault.h"
#include "engine/core/jobs.h"
#include "platform/log.h"
#include "tests/bench/surface.h"
#include "tests/bench/table.h"
#include "tests/driver/tours.h"
#include "tests/support/temp_folder.h"

namespace bench {

// Kept out of line so that a profiler shows whole-screen drawing as a call of its own, apart from
// the lambda in main that times it.
[[gnu::noinline]] void drawFrame(const Surface& surface) { surface.drawWhole(); }

[[gnu::noinline]] void logicStep(void (*step)()) { step(); }

namespace {

constexpr int kStepsPerFrame = 6;

// The generator starts from its default seed, so each run blends the same picture. Alpha 128 of
// 255 lets what lies below show through each pixel, so none can be skipped as opaque or empty.
engine::Sprite noise() {
    engine::Picture picture(engine::kScreenWidth, engine::kScreenHeight);
    std::minstd_rand dice;
    for (platform::Rgba& pixel : picture.pixels) pixel = {uint8_t(dice()), uint8_t(dice()), uint8_t(dice()), 128};
    return engine::Texture::fromPicture(std::move(picture));
}

const driver::Tour* tourNamed(std::string_view name) {
    for (const driver::Tour& tour : driver::tours()) {
        if (tour.name == name) return &tour;
    }
    return nullptr;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    if (argc < 3) {
        fmt::print(stderr, "usage: {} TOUR SCENE [ROUNDS]\n", argv[0]);
        return 2;
    }
    const driver::Tour* startup = tourNamed("Startup");
    const driver::Tour* tour = tourNamed(argv[1]);
    const std::string scene = argv[2];
    // With 0 rounds only the Startup tour plays. Its steps are sampled as well, since the hook is
    // in place before it starts.
    const int rounds = argc > 3 ? std::stoi(argv[3]) : 3;
    if (!tour) {
        fmt::print(stderr, "no tour {}\n", argv[1]);
        return 2;
    }

    const support::TempFolder folder;
    driver::Driver app({.launch = {.data = folder.path()}});
    platform::logs::setLevel(platform::logs::Level::Error);
    const Surface surface;
    const engine::Sprite layer = noise();
    std::vector<double> frames, layers, steps;
    int count = 0;
    /// The slowest steps, with how many settled steps of the visit came before each.
    std::vector<std::pair<double, int>> slowest;
    int intoVisit = 0;
    app.wrapSteps([&](auto step) {
        const bool wasSettled = app::SceneController::Instance().settled();
        const auto workers = engine::jobs::lockstepWork();
        const auto start = Clock::now();
        logicStep(step);
        // What lockstepWork grew by during the step is taken off: a step of 5 ms in which it grew
        // by 2 ms counts as 3 ms.
        const double taken = milliseconds(Clock::now() - start - (engine::jobs::lockstepWork() - workers));
        // A step counts only if the scene was settled both before and after it, which leaves out
        // the steps that begin or end a change. Any other step starts the numbering of the visit
        // again.
        if (app.scene() != scene || !wasSettled || !app::SceneController::Instance().settled()) {
            intoVisit = 0;
            return;
        }
        steps.push_back(taken);
        // The number is taken before it is raised, so the first settled step of a visit is listed
        // as 0.
        slowest.emplace_back(taken, intoVisit++);
        // Pairs sort by time first, longest in front, so the one dropped beyond eight is the
        // quickest.
        std::ranges::sort(slowest, std::greater{});
        if (slowest.size() > 8) slowest.pop_back();
        // The count runs on across visits and rounds: settled steps 6, 12, 18 and so on are
        // followed by a drawing, and 300 of them give 50 frames.
        if (++count % kStepsPerFrame) return;
        const auto drawn = Clock::now();
        drawFrame(surface);
        frames.push_back(milliseconds(Clock::now() - drawn));
        // The bare layer is timed right after each frame, so a busy machine slows both and their
        // ratio holds steadier than either time.
        const auto bare = Clock::now();
        surface.draw([&](engine::Painter& painter) {
            painter.clear(engine::Color::black());
            painter.sprite(layer, {{0, 0}, engine::kScreenSize});
        });
        layers.push_back(milliseconds(Clock::now() - bare));
    });
    startup->play(app);
    for (int round = 0; round < rounds; ++round) tour->play(app);
    // Frames and layers grow together, and a frame needs six steps before it, so this one check
    // ensures that quantile below never gets an empty list.
    if (frames.empty()) {
        fmt::print(stderr, "{} showed no settled frame on the tour {}\n", scene, tour->name);
        return 1;
    }
    const double frame = quantile(frames, 0.5), bareLayer = quantile(layers, 0.5);
    fmt::print("{}: {} frames, median {:.2f} ms = {:.2f} x {:.2f} ms; {} steps, 99 % {:.2f} ms, worst {:.2f} ms\n",
               scene, frames.size(), frame, frame / bareLayer, bareLayer, steps.size(), quantile(steps, 0.99),
               quantile(steps, 1));
    for (const auto& [taken, into] : slowest) fmt::print("  {:.2f} ms, settled step {} of its visit\n", taken, into);
    return engine::faults::count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
