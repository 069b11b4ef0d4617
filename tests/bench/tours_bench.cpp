// Plays every tour twenty times, or as often as the first argument says: the cost of steps and frames in each scene,
// and what memory does meanwhile.

#include <malloc.h>

#include <fstream>
#include <map>
#include <random>
#include <utility>

#include "app/boot/transition_table.h"
#include "app/frame/scene/scene_controller.h"
#include "engine/core/fault.h"
#include "engine/core/jobs.h"
#include "engine/core/scene.h"
#include "platform/log.h"
#include "tests/bench/growth.h"
#include "tests/bench/own_heap.h"
#include "tests/bench/surface.h"
#include "tests/bench/table.h"
#include "tests/driver/tours.h"
#include "tests/support/temp_folder.h"

namespace bench {
namespace {

constexpr int kRounds = 20;
constexpr double kMegabyte = 1 << 20;
/// Every how many steps a frame is drawn: in the first round to time them, later so that pictures are uploaded.
constexpr int kStepsPerTimedFrame = 6;
constexpr int kStepsPerLaterFrame = 60;
/// The bare layer is timed among the frames, so that whatever else the machine does weighs on both.
constexpr int kFramesPerLayer = 10;

/// A line of /proc/self/status.
double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

/// Translucent noise, on which the renderer can save nothing.
engine::Sprite noise() {
    engine::Picture picture(engine::kScreenWidth, engine::kScreenHeight);
    std::minstd_rand dice;
    for (platform::Rgba& pixel : picture.pixels) pixel = {uint8_t(dice()), uint8_t(dice()), uint8_t(dice()), 128};
    return engine::Texture::fromPicture(std::move(picture));
}

class Stopwatch {
public:
    explicit Stopwatch(driver::Driver& app) : app_(app) {}

    void step(void (*step)()) {
        const bool wasSettled = app::SceneController::Instance().settled();
        const auto workers = engine::jobs::lockstepWork();
        const auto start = Clock::now();
        step();
        const double taken = milliseconds(Clock::now() - start - (engine::jobs::lockstepWork() - workers));
        if (app_.scene().empty()) return;

        Scene& scene = scenes_[app_.scene()];
        const bool settled = wasSettled && app::SceneController::Instance().settled();
        if (!settled) scene.longestChange = std::max(scene.longestChange, taken);
        if (settled && timing) scene.steps.push_back(taken);
        const bool due = ++steps_ % (timing ? kStepsPerTimedFrame : kStepsPerLaterFrame) == 0;
        if (!due && !engine::capturesWait()) return;

        // The app draws a capture with its next frame and reads it back with a later one: those are timed too.
        do {
            const double frame = timeWholeFrame();
            if (timing) scene.frames.push_back(frame);
        } while (engine::capturesWait());
        if (timing && steps_ % (kStepsPerTimedFrame * kFramesPerLayer) == 0) timeLayer();
    }

    void report() const {
        struct Worst {
            void offer(double value, const std::string& where) {
                if (value > time) *this = {value, where};
            }
            double time = 0;
            std::string scene;
        } frame, step, change;

        fmt::print(stderr, "{:<20}{:>14}{:>14}{:>14}\n", "ms", "frame median", "step 99 %", "longest change");
        for (const auto& [name, scene] : scenes_) {
            const double frameTime = scene.frames.empty() ? 0 : quantile(scene.frames, 0.5);
            const double stepTime = scene.steps.empty() ? 0 : quantile(scene.steps, 0.99);
            fmt::print(stderr, "{:<20}{:>14.1f}{:>14.2f}{:>14.1f}\n", name, frameTime, stepTime, scene.longestChange);
            frame.offer(frameTime, name);
            step.offer(stepTime, name);
            change.offer(scene.longestChange, name);
        }
        for (const app::ScreenRow& row : app::transitionTable()) {
            if (!scenes_.contains(std::string(row.scene))) fmt::print(stderr, "{:<20}on no tour\n", row.scene);
        }

        const double layer = quantile(layers_, 0.5);
        printRow("drawn frame, median, slowest scene",
                 fmt::format("{:.1f} ms in {}: {:.1f} x {:.2f} ms", frame.time, frame.scene, frame.time / layer, layer),
                 "8 x one blended layer", frame.time <= 8 * layer);
        printRow("logic step, 99th percentile, slowest scene", fmt::format("{:.2f} ms in {}", step.time, step.scene),
                 "2 ms", step.time <= 2);
        printRow("longest step of a scene change", fmt::format("{:.1f} ms into {}", change.time, change.scene), "50 ms",
                 change.time <= 50);
    }

    /// Draws the screen untimed, as the app would have by now: pictures waiting for their first frame hold their
    /// pixels until it comes, and would count as growth.
    void drawUntimed() const { timeWholeFrame(); }

    /// Off once the samples have been taken, so that they do not count as growth.
    bool timing = true;

private:
    struct Scene {
        std::vector<double> steps;
        std::vector<double> frames;
        double longestChange = 0;
    };

    double timeWholeFrame() const {
        const auto start = Clock::now();
        surface_.drawWhole();
        return milliseconds(Clock::now() - start);
    }

    double timeDrawing(const std::function<void(engine::Painter&)>& paint) const {
        const auto start = Clock::now();
        surface_.draw(paint);
        return milliseconds(Clock::now() - start);
    }

    void timeLayer() {
        layers_.push_back(timeDrawing([&](engine::Painter& painter) {
            painter.clear(engine::Color::black());
            painter.sprite(layer_, {{0, 0}, engine::kScreenSize});
        }));
    }

    driver::Driver& app_;
    Surface surface_;
    engine::Sprite layer_ = noise();
    int steps_ = 0;
    std::map<std::string, Scene> scenes_;
    std::vector<double> layers_;
};

/// "2nd", "21st", "80th".
std::string ordinal(size_t number) {
    const size_t tens = number % 100, units = number % 10;
    const char* suffix = tens >= 11 && tens <= 13 ? "th"
                         : units == 1             ? "st"
                         : units == 2             ? "nd"
                         : units == 3             ? "rd"
                                                  : "th";
    return fmt::format("{}{}", number, suffix);
}

int countFrom(const engine::Object& object) {
    int count = 1;
    for (int i = 0; i < object.childCount(); ++i) count += countFrom(object.child(i));
    return count;
}

int liveObjects() {
    int count = 0;
    for (const engine::Scene* scene : engine::scenes::loaded()) {
        for (const engine::Object* root : scene->roots()) count += countFrom(*root);
    }
    return count;
}

/// What is held while the home menu stands still.
struct Held {
    /// What the app holds on the heap: see `heapOutsideDriver`. Nothing where that cannot be told.
    std::optional<double> own;
    /// All of the heap in use, and the pages that the process has, for comparison.
    double heap;
    double resident;
    int objects = liveObjects();
    int textures = engine::Texture::liveCount();

    static Held now() {
        const std::optional<size_t> own = heapOutsideDriver();
        const struct mallinfo2 heap = mallinfo2();
        // Freed memory that the allocator keeps for later would only blur the pages.
        malloc_trim(0);
        return {own ? std::optional(double(*own) / kMegabyte) : std::nullopt,
                double(heap.uordblks + heap.hblkhd) / kMegabyte, megabytes("VmRSS:")};
    }
};

void reportMemory(double peak, std::span<const Held> held) {
    printRow("peak memory over a tour of every feature", fmt::format("{:.0f} MB", peak), "400 MB", peak <= 400);
    const std::string measure = fmt::format("growth from the 2nd to the {} tour", ordinal(held.size()));
    // The first round also makes what is made once: shaders, glyphs, caches.
    const std::span<const Held> counted = held.subspan(1);
    std::vector<double> own;
    for (const Held& round : counted) {
        if (round.own) own.push_back(*round.own);
    }
    if (own.size() != counted.size()) {
        printRow(measure, "not counted: this build has an allocator of its own", "under 5 %, equal counts", false);
        return;
    }
    const Growth growth(own);
    const Held& second = counted.front();
    const Held& last = counted.back();
    printRow(measure,
             fmt::format(
                 "{:+.1f} % of the heap that the app holds outside the graphics driver, the least of {} at either end"
                 " ({:.1f} to {:.1f} MB); objects {} to {}, textures {} to {}",
                 growth.percent(), growth.window == 1 ? "1 tour" : fmt::format("{} tours", growth.window), growth.from,
                 growth.to, second.objects, last.objects, second.textures, last.textures),
             "under 5 %, equal counts",
             growth.percent() < 5 && second.objects == last.objects && second.textures == last.textures);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    // Growth weighs at least two tours after the first.
    const int rounds = argc > 1 ? std::atoi(argv[1]) : kRounds;
    if (rounds < 3) {
        fmt::print(stderr, "usage: {} [ROUNDS], at least 3\n", argv[0]);
        return 2;
    }
    const support::TempFolder folder;
    driver::Driver app({.launch = {.data = folder.path()}});
    platform::logs::setLevel(platform::logs::Level::Error);
    Stopwatch stopwatch(app);
    app.wrapSteps([&](auto step) { stopwatch.step(step); });

    double peak = 0;
    std::vector<Held> held;
    for (int round = 0; round < rounds; ++round) {
        for (const driver::Tour& tour : driver::tours()) tour.play(app);
        app.wait(3);
        stopwatch.drawUntimed();
        if (std::exchange(stopwatch.timing, false)) peak = megabytes("VmHWM:");
        held.push_back(Held::now());
        const Held& now = held.back();
        fmt::print(stderr, "after round {:>3}: the app's heap {}, all of the heap {:.1f} MB, resident {:.1f} MB\n",
                   round + 1, now.own ? fmt::format("{:.2f} MB", *now.own) : "not counted", now.heap, now.resident);
    }
    stopwatch.report();
    reportMemory(peak, held);
    return engine::faults::count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
