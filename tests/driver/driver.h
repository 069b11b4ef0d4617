#pragma once

#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "app/boot/application.h"
#include "engine/input/input.h"
#include "platform/clock.h"
#include "platform/notify.h"
#include "platform/picture.h"
#include "tests/driver/sight.h"

namespace driver {

/// A command could not be carried out.
struct Error : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A point of the screenshot: 750 × 1334, from the top left.
struct Point {
    float x = 0;
    float y = 0;

    static Point fromScreen(engine::Vec2 point) { return {point.x, engine::kScreenHeight - point.y}; }
    engine::Vec2 onScreen() const { return {x, engine::kScreenHeight - y}; }
};

/// Plays the real app without a window. One to a process, because the app's state is static.
///
/// Time is virtual: steps run as fast as they can, the clock moves on with them, and nothing is drawn until a picture
/// is asked for: the app's captures are drawn after the step that starts them. Input goes through the real hit test. A
/// command that cannot be carried out throws `Error`.
///
/// A `target` is a visible text or a part of one, or "@" and the end of a visible object's path: "@Menu/Shop".
class Driver {
public:
    static constexpr float kPatienceSeconds = 120;

    struct Options {
        app::LaunchOptions launch;
        uint64_t seed = 1;
        /// What the clock shows at the start; without it, the real time.
        std::optional<platform::clock::Time> now;
        /// How many steps late the results of I/O arrive.
        int latency = 0;
    };

    explicit Driver(const Options& options);
    ~Driver();

    // ---- Time

    void frames(int count);
    void wait(float seconds);

    /// Runs until `done` holds, for `kPatienceSeconds` of app time at most. `what` names it in the error.
    void until(const std::function<bool()>& done, std::string_view what = "the condition");
    /// Until that scene is ready and its guard is gone.
    void untilScene(std::string_view name);
    void untilText(std::string_view text);
    /// Until a tap would reach the target.
    void untilReachable(std::string_view target);

    // ---- Input

    void tap(Point point);
    /// Lets a target that is popping in or sliding come to rest, and taps it whether or not it is covered.
    void tap(std::string_view target);
    void press(Point point);
    void move(Point point);
    void release();
    bool pointerIsDown() const { return pressed_.has_value(); }
    void hold(Point point, float seconds);
    /// Lets go while still moving, as a flick does, unless it is to `rest` first.
    void drag(Point from, Point to, int steps = 12, bool rest = true);
    /// Two fingers, level and either side of `centre`, go from one distance apart to another.
    void pinch(Point centre, float fromDistance, float toDistance);
    /// Positive notches turn away from the user, which scrolls towards the top.
    void wheel(Point point, float notches);
    /// Into the field that has the focus.
    void type(std::string_view text);
    void key(engine::Key key);

    // ---- Sight

    std::string scene() const { return app_->scene(); }
    /// Every scene that has been the current one.
    const std::set<std::string>& scenesVisited() const { return visited_; }
    void forgetScenesVisited() { visited_.clear(); }
    /// Whether a visible text contains `text`.
    bool sees(std::string_view text) const;
    Point pointOf(std::string_view target) const;
    platform::Picture screenshot() const;
    void shot(const std::filesystem::path& file) const;

    /// The addresses that the app has asked the desktop to open, which it has not.
    const std::vector<std::string>& opened() const { return opened_; }
    /// The notifications that wait, by id: those scheduled and not cancelled since.
    const std::map<int, platform::notify::Notification>& notifications() const { return notifications_; }

    /// The server inside the app, through which a test can arrange and check what is stored.
    server::Server& server() const;

    /// Makes every step from now on go through `wrapper`, which must call what it is given: to time the steps, or to
    /// break off whatever is being played by throwing. An empty one ends that.
    using StepWrapper = std::function<void(void (*step)())>;
    void wrapSteps(StepWrapper wrapper) { wrapper_ = std::move(wrapper); }

private:
    void step();
    void send(platform::InputEvent event);

    int latency_;
    /// Made once the clock and the jobs are ours.
    std::optional<app::Application> app_;
    StepWrapper wrapper_;
    std::optional<Point> pressed_;
    std::set<std::string> visited_;
    std::string lastScene_;
    /// Each change of the current scene, as "from to". When `PELLORAN_SCENE_CHANGES` names a file, they are added
    /// to it as the driver ends, so that a run of the journeys shows which ways through the app they took.
    std::set<std::string> changes_;
    std::vector<std::string> opened_;
    std::map<int, platform::notify::Notification> notifications_;
};

}  // namespace driver
