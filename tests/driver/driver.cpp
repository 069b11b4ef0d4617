/*
 * Plays the app one step at a time on a virtual clock. Waits, gestures and conditions all come
 * down to `step`, which moves the clock, steps the world and notes the current scene. Input is put
 * in the engine's queue, and steps run until the queue is empty. The clock, the jobs and the
 * handlers are set up before the app is made, and the app is destroyed before the handlers are
 * cleared.
 */
#include "tests/driver/driver.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <utility>

#include "engine/core/jobs.h"
#include "engine/core/step_time.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "platform/files.h"
#include "platform/notify.h"
#include "platform/opener.h"

namespace driver {
namespace {

using engine::Time;
using engine::Vec2;
using platform::PointerEvent;
using enum PointerEvent::Kind;

// One second of app time, after which `tap` stops waiting for a target that keeps moving.
constexpr int kMaxStepsToSettle = Time::kStepsPerSecond;
constexpr int kStepsToRest = 6;
constexpr int kPinchSteps = 12;

/// The server's threads read the clock too.
std::atomic<int64_t> stepsTaken = 0;

void startVirtualClock(platform::clock::Time start) {
    using Steps = std::chrono::duration<int64_t, std::ratio<1, Time::kStepsPerSecond>>;
    // Worked out from the total number of steps each time, so rounding to the clock's unit does
    // not add up. If a second had 60 steps, 90 of them would put the clock 1.5 seconds after
    // `start`.
    platform::clock::setSource(
        [start] { return start + std::chrono::duration_cast<platform::clock::Time::duration>(Steps(stepsTaken)); });
}

}  // namespace

Driver::Driver(const Options& options) : latency_(options.latency) {
    startVirtualClock(options.now.value_or(platform::clock::now()));
    engine::jobs::runInLockstep(options.latency);
    platform::opener::setHandler([this](const std::string& address) { opened_.push_back(address); });
    // Scheduling an id again replaces what was stored under it, and cancelling an unknown id
    // changes nothing.
    platform::notify::setHandler({
        .scheduled =
            [this](const platform::notify::Notification& notification) {
                notifications_[notification.id] = notification;
            },
        .cancelled = [this](int id) { notifications_.erase(id); },
        .cleared = [] {},
    });
    app_.emplace(options.launch, options.seed);
}

Driver::~Driver() {
    // Appends, so that drivers in several processes can add to one file. A driver that saw no
    // change does not open it.
    if (const char* file = std::getenv("PELLORAN_SCENE_CHANGES"); file && !changes_.empty()) {
        std::ofstream out(file, std::ios::app);
        for (const std::string& change : changes_) out << change << '\n';
    }
    // Must come before the handlers are cleared: they capture `this`, and the app may still call
    // them as it closes. Left to the member's own destruction, it would go after them.
    app_.reset();
    platform::opener::setHandler({});
    platform::notify::setHandler({});
}

void Driver::step() {
    // Before the world's step, so that the step already sees its new time.
    ++stepsTaken;
    wrapper_ ? wrapper_(engine::world::step) : engine::world::step();
    // Where the app would draw its next frame.
    engine::drawCaptures();
    std::string current = scene();
    // Between scenes the name can be empty. `lastScene_` is kept then, so "Title", "", "Loading"
    // is recorded as the one change "Title Loading".
    if (current.empty()) return;
    visited_.insert(current);
    if (current == lastScene_) return;
    if (!lastScene_.empty()) changes_.insert(lastScene_ + ' ' + current);
    lastScene_ = std::move(current);
}

void Driver::send(platform::InputEvent event) {
    // The caller gets control back once the queue is empty, so its next command meets an app that
    // has taken this event.
    engine::input::post(std::move(event));
    while (engine::input::pending()) step();
}

void Driver::frames(int count) {
    while (count-- > 0) step();
}

// Rounds to the nearest step, so a time shorter than half a step runs none.
void Driver::wait(float seconds) { frames(std::lround(seconds * Time::kStepsPerSecond)); }

void Driver::until(const std::function<bool()>& done, std::string_view what) {
    // Hundreds of bundles are downloaded one by one, and each of them waits out the latency.
    const auto downloading = [&] { return scene().empty() || scene() == "Loading"; };
    // The condition is tested before the budget, so one that already holds costs no step. While
    // loading, a step counts for less: with a latency of 3 it counts 1/4, which allows four times
    // as many. Hence a `double`.
    for (double steps = 0; !done(); steps += downloading() ? 1.0 / (1 + latency_) : 1) {
        if (steps >= kPatienceSeconds * Time::kStepsPerSecond) {
            throw Error(fmt::format("gave up waiting for {}; the scene is {} and shows [{}]", what, scene(),
                                    fmt::join(sight::texts(), " | ")));
        }
        step();
    }
}

void Driver::untilScene(std::string_view name) {
    until([&] { return scene() == name && app_->sceneSettled(); }, fmt::format("the scene {}", name));
}

void Driver::untilText(std::string_view text) {
    until([&] { return sees(text); }, fmt::format("the text \"{}\"", text));
}

void Driver::untilReachable(std::string_view target) {
    until([&] { return sight::reachable(target); }, fmt::format("a way to tap \"{}\"", target));
}

void Driver::tap(Point point) {
    press(point);
    // Keeps the pointer down for one step beyond those that deliver the press.
    step();
    release();
}

void Driver::tap(std::string_view target) {
    Point point = pointOf(target);
    // Two still steps in a row, because a bounce is still for one as it turns.
    for (int steps = 0, still = 0; still < 2 && steps < kMaxStepsToSettle; ++steps) {
        step();
        // `point` takes the new position and `before` the old one. For positions 10, 12, 12, 12
        // the count goes 0, 1, 2 and the loop ends; any movement sets it back to 0. `pointOf`
        // throws if the target disappears meanwhile.
        const Point before = std::exchange(point, pointOf(target));
        still = before.onScreen() == point.onScreen() ? still + 1 : 0;
    }
    tap(point);
}

void Driver::press(Point point) {
    if (pressed_) throw Error("the pointer is already down");
    // Set before sending, because sending runs steps, and the pointer counts as down during them.
    pressed_ = point;
    send(PointerEvent{Down, 0, point.onScreen()});
}

void Driver::move(Point point) {
    if (!pressed_) throw Error("the pointer is not down");
    pressed_ = point;
    send(PointerEvent{Move, 0, point.onScreen()});
}

void Driver::release() {
    if (!pressed_) throw Error("the pointer is not down");
    // Lifts where the pointer was last put. `pressed_` is cleared only afterwards, so the position
    // is still there to send.
    send(PointerEvent{Up, 0, pressed_->onScreen()});
    pressed_.reset();
}

void Driver::hold(Point point, float seconds) {
    press(point);
    wait(seconds);
    release();
}

void Driver::drag(Point from, Point to, int steps, bool rest) {
    press(from);
    // Starts at 1, as the press was already at `from`, and ends exactly on `to`: four steps go to
    // 0.25, 0.5, 0.75 and 1 of the way. The factor `1.f` keeps the division from being one of
    // integers.
    for (int i = 1; i <= steps; ++i) move(Point::fromScreen(glm::mix(from.onScreen(), to.onScreen(), 1.f * i / steps)));
    if (rest) frames(kStepsToRest);
    release();
}

void Driver::pinch(Point centre, float fromDistance, float toDistance) {
    if (pressed_) throw Error("the pointer is already down");
    const auto both = [&](PointerEvent::Kind kind, float distance) {
        // Only posted, without a step, so that both fingers' events are in the queue when `send`
        // runs the next one. A distance of 200 puts them 100 to the left and right of the centre.
        engine::input::post(PointerEvent{kind, 0, centre.onScreen() - Vec2(distance / 2, 0)});
        send(PointerEvent{kind, 1, centre.onScreen() + Vec2(distance / 2, 0)});
    };
    both(Down, fromDistance);
    for (int i = 1; i <= kPinchSteps; ++i) both(Move, glm::mix(fromDistance, toDistance, 1.f * i / kPinchSteps));
    both(Up, toDistance);
}

void Driver::wheel(Point point, float notches) { send(platform::WheelEvent{{0, notches}, point.onScreen()}); }

void Driver::type(std::string_view text) {
    // Without a field to take it, the text would have nowhere to go, so the script stops here.
    if (!engine::input::textInputArea()) throw Error("no field is taking text");
    send(platform::TextEvent{std::string(text)});
}

void Driver::key(engine::Key key) { send(platform::KeyEvent{key}); }

bool Driver::sees(std::string_view text) const {
    return std::ranges::any_of(sight::texts(), [&](const auto& shown) { return shown.find(text) != shown.npos; });
}

Point Driver::pointOf(std::string_view target) const {
    const auto found = sight::find(target);
    if (!found) throw Error(fmt::format("\"{}\" is not on the screen of {}", target, scene()));
    return Point::fromScreen(found->point);
}

platform::Picture Driver::screenshot() const { return engine::captureScreen(); }

void Driver::shot(const std::filesystem::path& file) const {
    if (!platform::files::write(std::filesystem::absolute(file), encodePng(screenshot(), platform::PngChannels::Rgb))) {
        throw Error(fmt::format("cannot write {}", file.string()));
    }
}

// The reference belongs to the app and must not be kept beyond it.
server::Server& Driver::server() const {
    if (!app_->ownServer()) throw Error("the app is using another server");
    return *app_->ownServer();
}

}  // namespace driver
