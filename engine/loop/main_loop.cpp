/*
 * Drives the program from a single loop. Each pass moves window events into the input queue, runs
 * the world steps that have come due, passes on a change in the wish for typed text, draws, and
 * sleeps until the next step. One deadline, `nextStep_`, carries the timing from pass to pass. In
 * the background a pass does nothing but read the window.
 */
#include "engine/loop/main_loop.h"

#include "engine/audio/audio.h"
#include "engine/core/step_time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/loop/window_picture.h"
#include "platform/log.h"

#include <chrono>
#include <thread>
#include <utility>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr Clock::duration kStepLength = Clock::duration(1s) / Time::kStepsPerSecond;
constexpr int kMaxStepsPerPicture = 4;
constexpr auto kBackgroundPollInterval = 100ms;

class MainLoop {
public:
    explicit MainLoop(platform::Window& window) : window_(window), picture_(window) {}

    void run() {
        for (readWindow(); !window_.closeRequested(); readWindow()) {
            if (inBackground_) {
                // Keeps the deadline moving, so that a return to the foreground does not find a
                // backlog of steps to run.
                nextStep_ = Clock::now() + kBackgroundPollInterval;
            } else {
                runDueSteps();
                followTextInput();
                draw();
            }
            std::this_thread::sleep_until(nextStep_);
        }
    }

private:
    void readWindow() {
        for (auto& event : window_.poll()) input::post(std::move(event));
        if (window_.inBackground() == inBackground_) return;
        inBackground_ = !inBackground_;
        audio::setPaused(inBackground_);
        world::setInBackground(inBackground_);
    }

    void runDueSteps() {
        const Clock::time_point now = Clock::now();
        // Forgets time that cannot be caught up. The deadline may lie at most three step lengths
        // behind `now`, and as the loop below includes both ends, that makes four steps.
        nextStep_ = std::max(nextStep_, now - (kMaxStepsPerPicture - 1) * kStepLength);
        for (; nextStep_ <= now; nextStep_ += kStepLength) world::step();
    }

    void followTextInput() {
        const std::optional<Rect> wanted = input::textInputArea();
        if (wanted == textArea_) return;
        textArea_ = wanted;
        if (wanted) {
            window_.startTextInput(wanted->min, wanted->max);
        } else {
            window_.stopTextInput();
        }
    }

    void draw() {
        // `picture_.draw()` has to come first: `shown_` is then set only once a frame was really
        // presented.
        if (picture_.draw() && !std::exchange(shown_, true)) platform::logs::info("the first frame is up");
    }

    platform::Window& window_;
    Clock::time_point nextStep_ = Clock::now();
    bool inBackground_ = false;
    bool shown_ = false;
    WindowPicture picture_;
    std::optional<Rect> textArea_;
};

}  // namespace

void runMainLoop(platform::Window& window) { MainLoop(window).run(); }

}  // namespace engine
