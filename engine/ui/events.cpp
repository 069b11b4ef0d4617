/*
 * Turns pointer input into actions for handlers. In the Events phase `route` feeds one lasting
 * Gesture, which remembers what was pressed, dragged and hovered from press to release. `hitTest`
 * gives the topmost object at a point, `receiver` climbs from there to the nearest object with a
 * live handler for the wanted actions, and `send` calls the handlers on it. The press, drag and
 * hover of one touch can thus go to different objects.
 */
#include "engine/ui/events.h"

#include <span>
#include <utility>

#include "engine/core/view.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

using enum PointerAction;
using Actions = std::span<const PointerAction>;

constexpr PointerAction kPressActions[] = {Down, Up, Click};
constexpr PointerAction kDragActions[] = {BeginDrag, Drag, EndDrag};
constexpr PointerAction kHoverActions[] = {Enter, Exit};
constexpr PointerAction kScrollActions[] = {Scroll};

constexpr float kDragThreshold = 14;
/// A release this soon after a movement is still a flick.
constexpr int kFlickSteps = 3;

template <class Visit>
void forEachHandler(const Object& object, Visit visit) {
    for (Component* component : object.all<Component>()) {
        auto* handler = dynamic_cast<PointerHandler*>(component);
        if (handler && component->live()) visit(*component, *handler);
    }
}

bool handlesAny(const Object& object, Actions actions, const Vec2* dragged = nullptr) {
    bool found = false;
    forEachHandler(object, [&](Component&, PointerHandler& handler) {
        // A handler that declines the movement does not count, so `receiver` climbs on and an
        // ancestor may take the drag.
        found |= std::ranges::any_of(actions, [&](PointerAction action) { return handler.handles(action); }) &&
                 !(dragged && handler.declinesDrag(*dragged));
    });
    return found;
}

Object* receiver(Object* touched, Actions actions, const Vec2* dragged = nullptr) {
    while (touched && !handlesAny(*touched, actions, dragged)) touched = touched->parent();
    return touched;
}

void send(Object* object, PointerAction action, const PointerData& event) {
    if (!object) return;
    // Chosen first: one handler hiding the object must not keep the action from the next.
    std::vector<std::pair<Component*, PointerHandler*>> handlers;
    forEachHandler(*object, [&](Component& component, PointerHandler& handler) {
        if (handler.handles(action)) handlers.emplace_back(&component, &handler);
    });
    for (auto [component, handler] : handlers) guarded(*component, [&] { handler->onPointer(action, event); });
}

/// One touch, from its press to its release.
class Gesture {
public:
    void press(Vec2 position) {
        *this = {};
        event_ = {position, Vec2(0), position, events::hitTest(position)};
        touched_ = event_.over;
        pressed_ = receiver(touched_.get(), kPressActions);
        // A press elsewhere, or on nothing, ends the selection before Down is sent.
        if (Selectable* selected = Selectable::selected(); selected && &selected->object() != pressed_.get()) {
            selected->deselect();
        }
        send(pressed_.get(), Down, event_);
        hover(event_.over.get());
    }

    void move(Vec2 position) {
        event_.delta = position - std::exchange(event_.position, position);
        event_.over = events::hitTest(position);
        hover(event_.over.get());
        if (event_.delta == Vec2(0)) {
            // The last movement survives three still steps and is dropped on the fourth. `release`
            // passes it on as the delta of EndDrag, so a finger that has rested gives no flick.
            if (++stepsAtRest_ > kFlickSteps) lastMovement_ = Vec2(0);
            return;
        }
        stepsAtRest_ = 0;
        lastMovement_ = event_.delta;
        if (!dragged_) tryToBeginDrag();
        send(dragged_.get(), Drag, event_);
    }

    void release(Vec2 position) {
        // Comes first, as the last stretch can still begin a drag and so cancel the click.
        move(position);
        // Decided before Up, whose handlers may change what lies under the pointer. Ending over
        // another child of the pressed object still clicks.
        const bool clicked = pressed_ && receiver(event_.over.get(), kPressActions) == pressed_.get();
        send(pressed_.get(), Up, event_);
        if (clicked) send(pressed_.get(), Click, event_);
        event_.delta = lastMovement_;
        send(dragged_.get(), EndDrag, event_);
        hover(nullptr);
    }

private:
    void hover(Object* over) {
        Object* target = receiver(over, kHoverActions);
        if (target == hovered_.get()) return;
        send(std::exchange(hovered_, target).get(), Exit, event_);
        send(target, Enter, event_);
    }

    void tryToBeginDrag() {
        const Vec2 moved = event_.position - event_.pressPosition;
        // Measured straight from the press, so slow movement adds up: (9, 9) is about 12.7 and
        // waits, (10, 10) is about 14.1 and may begin a drag.
        if (glm::length(moved) < kDragThreshold) return;
        dragged_ = receiver(touched_.get(), kDragActions, &moved);
        if (!dragged_) return;
        // When another object takes the drag, the pressed one gets its Up now, and the cleared
        // reference keeps `release` from sending it a second Up or a Click.
        if (dragged_ != pressed_) send(std::exchange(pressed_, nullptr).get(), Up, event_);
        send(dragged_.get(), BeginDrag, event_);
    }

    PointerData event_;
    // Refs, since a handler may destroy these objects between steps; `send` skips an empty one.
    Ref<Object> touched_, pressed_, dragged_, hovered_;
    Vec2 lastMovement_{0};
    int stepsAtRest_ = 0;
};

void route() {
    static Gesture gesture;
    const Vec2 position = input::pointerPosition();
    if (input::pointerDown()) {
        gesture.press(position);
    } else if (input::pointerUp()) {
        gesture.release(position);
    } else if (input::pointerHeld()) {
        gesture.move(position);
    }
    // Kept apart from the gesture, so the wheel works without a press.
    if (input::wheel() != Vec2(0)) {
        Object* over = events::hitTest(position);
        send(receiver(over, kScrollActions), Scroll, {position, input::wheel(), position, over});
    }
}

}  // namespace

PointerHandler::PointerHandler() { events::install(); }

EventTrigger& EventTrigger::on(PointerAction action, Callback<const PointerData&> callback) {
    entries_[action].add(std::move(callback));
    return *this;
}

void EventTrigger::onPointer(PointerAction action, const PointerData& event) {
    // Uses `find`, as `operator[]` would add an empty entry for an action without callbacks.
    if (const auto entry = entries_.find(action); entry != entries_.end()) entry->second.emit(event);
}

Object* events::hitTest(Vec2 screenPoint) {
    if (!Rect{Vec2(0), kScreenSize}.contains(screenPoint)) return nullptr;
    const auto views = View::ordered();
    // Runs backwards, so that the view drawn last answers first.
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        if (Object* hit = (*view)->hitTest(screenPoint)) return hit;
    }
    return nullptr;
}

Object* events::pressTargetAt(Vec2 screenPoint) { return receiver(hitTest(screenPoint), kPressActions); }

bool events::takesPresses(const Object& object) { return handlesAny(object, kPressActions); }

void events::install() { world::addSystem(world::Phase::Events, route); }

}  // namespace engine
