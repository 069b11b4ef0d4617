/*
 * Turns queued platform events into input that holds still for a whole step. `post` fills the
 * queue; `advance` clears what lasted one step, then takes events from the front until one doesn't
 * fit. That one and those behind it wait, which keeps their order and puts a touch's press and
 * release in different steps, however quick the tap. The functions at the end read the shared
 * `state`.
 */
#include "engine/input/input.h"

#include "engine/core/world.h"
#include "platform/text.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace engine::input {
namespace {

using platform::PointerEvent;

/// What lasts for one step only.
struct Happenings {
    bool pointerDown = false;
    bool pointerUp = false;
    Vec2 wheel{0};
    std::vector<Key> keys;
    std::string typed;
};

struct State {
    std::deque<platform::InputEvent> queue;
    std::vector<Touch> touches;
    // The touch that acts as the pointer: one that began while there were no others. Later touches
    // don't take over when it ends.
    std::optional<int> pointer;
    Vec2 pointerPosition{0};
    std::string composition;
    std::optional<Rect> textArea;
    Happenings step;
} state;

// Adds to `delta`, since one step can merge several moves: from 10 to 13 to 18 gives 8.
void moveTo(Touch& touch, Vec2 position) {
    touch.delta += position - touch.position;
    touch.position = position;
    if (state.pointer == touch.id) state.pointerPosition = position;
}

// Each `take` says whether its event fits into this step; one that does not waits for the next.

bool takePress(const PointerEvent& event) {
    // With both flags set in one step, a reader couldn't tell a new press after a release from a
    // tap.
    if (state.step.pointerUp) return false;
    if (state.touches.empty()) {
        state.pointer = event.id;
        state.pointerPosition = event.position;
        state.step.pointerDown = true;
    }
    state.touches.push_back({.id = event.id, .position = event.position});
    return true;
}

bool takeRelease(Touch& touch, Vec2 position) {
    // The move has to be seen for a step before `Ended` replaces its phase.
    if (touch.phase == TouchPhase::Moved) return false;
    moveTo(touch, position);
    touch.phase = TouchPhase::Ended;
    if (state.pointer == touch.id) {
        state.pointer.reset();
        state.step.pointerUp = true;
    }
    return true;
}

bool take(const PointerEvent& event) {
    const auto touch = std::ranges::find(state.touches, event.id, &Touch::id);
    // A move or release of an unknown touch counts as taken; refusing it would block the queue for
    // good.
    if (touch == state.touches.end()) return event.kind != PointerEvent::Kind::Down || takePress(event);
    // A new touch shows `Began` for a full step, and an ended one must be removed before its id
    // can be used again.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
    if (event.kind == PointerEvent::Kind::Up) return takeRelease(*touch, event.position);

    if (event.position != touch->position) touch->phase = TouchPhase::Moved;
    moveTo(*touch, event.position);
    return true;
}

bool take(const platform::WheelEvent& event) {
    state.step.wheel += event.notches;
    // With no touch down, the wheel's position is where the pointer hovers.
    if (state.touches.empty()) state.pointerPosition = event.position;
    return true;
}

bool take(const platform::KeyEvent& event) {
    // Keys and text are kept apart and would lose their order within a step. Typing "a", Backspace
    // and "b" therefore takes three steps.
    if (!state.step.typed.empty()) return false;
    state.step.keys.push_back(event.key);
    return true;
}

bool take(const platform::TextEvent& event) {
    if (!state.step.keys.empty()) return false;
    state.step.typed += platform::text::sanitize(event.text);
    state.composition.clear();
    return true;
}

bool take(const platform::CompositionEvent& event) {
    state.composition = platform::text::sanitize(event.text);
    return true;
}

}  // namespace

void post(platform::InputEvent event) {
    world::addSystem(world::Phase::Input, advance);
    state.queue.push_back(std::move(event));
}

void advance() {
    state.step = {};
    // Ended touches stayed in the list for one step, so that readers could see them end.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    while (pending() && std::visit([](const auto& event) { return take(event); }, state.queue.front())) {
        state.queue.pop_front();
    }
}

bool pending() { return !state.queue.empty(); }

std::span<const Touch> touches() { return state.touches; }

bool pointerDown() { return state.step.pointerDown; }

// Already false in the step in which `pointerUp` is true.
bool pointerHeld() { return state.pointer.has_value(); }

bool pointerUp() { return state.step.pointerUp; }

Vec2 pointerPosition() { return state.pointerPosition; }

Vec2 wheel() { return state.step.wheel; }

std::span<const Key> keys() { return state.step.keys; }

bool keyPressed(Key key) { return std::ranges::count(state.step.keys, key) > 0; }

const std::string& typedText() { return state.step.typed; }

const std::string& composition() { return state.composition; }

void startTextInput(const Rect& screenRect) { state.textArea = screenRect; }

// Drops an unfinished composition as well, or `composition` would go on returning it.
void stopTextInput() {
    state.textArea.reset();
    state.composition.clear();
}

std::optional<Rect> textInputArea() { return state.textArea; }

}  // namespace engine::input
