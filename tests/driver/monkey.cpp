/*
 * Plays the app at random: each round looks up the controls on screen, makes one gesture and lets
 * some steps pass. Choices come from the monkey's own seeded generator through below(), so their
 * order is part of what a seed reproduces. A screen that offers no control for too long ends the
 * play with an error.
 */
#include "tests/driver/monkey.h"

#include "engine/core/step_time.h"

namespace driver {
namespace {

using engine::Key;
using engine::Time;

constexpr std::string_view kTexts[] = {
    "さくら",
    "a",
    "123456789",
    "0",
    "-1",
    " ",
    "😀𠮷",
    "fan@example.com",
    "'\";--<b>{}%s\\",
    "../../x",
    "\xff\xfe",
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん",
};
// Backspace stands twice, so it is drawn two times in ten.
constexpr Key kKeys[] = {Key::Backspace, Key::Backspace, Key::Delete, Key::Left,  Key::Right,
                         Key::Home,      Key::End,       Key::Tab,    Key::Enter, Key::Escape};

/// Short pauses find what breaks under quick taps; long ones let fades and replies finish.
constexpr int kPauses[] = {0, 1, 3, 10, 20, 40};
constexpr int kPauseWithoutControls = 30;

}  // namespace

std::set<std::string> Monkey::play(int gestures) {
    // Makes the returned set cover this call alone.
    driver_.forgetScenesVisited();
    for (int i = 0; i < gestures; ++i) {
        const std::vector<sight::Control> controls = sight::controls();
        if (!controls.empty()) {
            stuckSince_.reset();
        } else if (!stuckSince_) {
            // Kept in a member, so a stretch without controls goes on counting from one play() to
            // the next.
            stuckSince_ = Time::frame();
        } else if ((Time::frame() - *stuckSince_) * Time::kStep > kDeadEndSeconds) {
            throw Error(fmt::format("dead end in {}: nothing to tap for {} s", driver_.scene(), kDeadEndSeconds));
        }
        gesture(controls);
        driver_.frames(controls.empty() ? kPauseWithoutControls : kPauses[below(std::size(kPauses))]);
    }
    return driver_.scenesVisited();
}

void Monkey::gesture(const std::vector<sight::Control>& controls) {
    // Three times in four an open text field gets typing; the fourth lets a gesture leave the
    // field.
    if (engine::input::textInputArea() && below(4) != 0) return typeSomething();

    const bool aimed = !controls.empty() && below(10) != 0;
    const Point point = aimed ? Point::fromScreen(controls[below(controls.size())].point) : anywhere();
    // Of 100 draws, 78 tap, 12 drag, 4 hold, 3 pinch and 3 turn the wheel.
    const int percentile = below(100);
    if (percentile < 78) {
        driver_.tap(point);
    } else if (percentile < 90) {
        const Point to = anywhere();
        const int steps = 2 + below(20);
        driver_.drag(point, to, steps, below(2));
    } else if (percentile < 94) {
        driver_.hold(point, 0.5f + below(3));
    } else if (percentile < 97) {
        // Drawn in a statement of its own, because C++ leaves the order in which arguments are
        // evaluated open.
        const int from = below(400);
        driver_.pinch(point, from, below(400));
    } else {
        driver_.wheel(point, below(21) - 10);
    }
}

void Monkey::typeSomething() {
    if (below(2)) {
        driver_.type(kTexts[below(std::size(kTexts))]);
    } else {
        driver_.key(kKeys[below(std::size(kKeys))]);
    }
}

// `limit` must be above zero; the result runs from 0 to limit - 1.
int Monkey::below(int limit) { return random_() % limit; }

// Braces evaluate from left to right, so x is drawn before y.
Point Monkey::anywhere() { return {float(below(engine::kScreenWidth)), float(below(engine::kScreenHeight))}; }

}  // namespace driver
