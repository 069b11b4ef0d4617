#include "engine/loop/main_loop.h"

#include "engine/audio/audio.h"
#include "engine/core/step_time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "platform/log.h"

#include <chrono>
#include <memory>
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
    explicit MainLoop(platform::Window& window)
        : window_(window),
          screen_(window.showsOnlyWhatIsFlushed() ? std::make_unique<KeptScreen>(nullptr)
                                                  : std::make_unique<KeptScreen>()) {}

    void run() {
        for (readWindow(); !window_.closeRequested(); readWindow()) {
            if (inBackground_) {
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

    /// Presents a frame only when the picture changed, or the window lost what it showed.
    void draw() {
        const platform::Window::Area area = window_.screenArea();
        const bool exposed = window_.takeExposed() || area.windowSize != windowSize_;
        windowSize_ = area.windowSize;
        if (!screen_->update({area.origin, area.size, area.windowSize}, exposed) && !exposed) return;
        screen_->show(exposed || !window_.keepsPicture());
        window_.present();
        if (!std::exchange(shown_, true)) platform::logs::info("the first frame is up");
    }

    platform::Window& window_;
    Clock::time_point nextStep_ = Clock::now();
    bool inBackground_ = false;
    bool shown_ = false;
    /// Kept in the window itself where that shows no half-drawn frame; otherwise in a texture, copied when it changes.
    std::unique_ptr<KeptScreen> screen_;
    glm::ivec2 windowSize_{0};
    std::optional<Rect> textArea_;
};

}  // namespace

void runMainLoop(platform::Window& window) { MainLoop(window).run(); }

}  // namespace engine
