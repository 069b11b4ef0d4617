#pragma once

#include <map>

#include "engine/core/object.h"

namespace engine {

/// What the pointer does to an object.
///
/// `Down`, `Up` and `Click` go to the nearest object, at or above the one touched, that handles any of the three; the
/// three drag actions likewise. A drag that another object takes ends the press without a click. `Enter` and `Exit`
/// come while the pointer is down, as on a touch screen.
enum class PointerAction { Down, Up, Click, BeginDrag, Drag, EndDrag, Enter, Exit, Scroll };

/// Positions are on the screen.
struct PointerData {
    Vec2 position{0};
    /// The movement in this step, or for `Scroll` the wheel's notches. For `EndDrag` it is the last movement, unless
    /// the pointer had come to rest.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The object under the pointer now.
    Ref<Object> over;
};

/// Mixed into a component that wants the pointer. Every live handler on the receiving object is told.
class PointerHandler {
public:
    virtual bool handles(PointerAction action) const = 0;
    virtual void onPointer(PointerAction action, const PointerData& event) = 0;

    /// Lets a drag that has come this far go to a handler further up.
    virtual bool declinesDrag(Vec2 /*moved*/) const { return false; }

protected:
    PointerHandler();
    ~PointerHandler() = default;
};

/// Hands pointer actions on its object to callbacks.
class EventTrigger : public Component, public PointerHandler {
public:
    EventTrigger& on(PointerAction action, Callback<const PointerData&> callback);
    void clear(PointerAction action) { entries_.erase(action); }
    void clear() { entries_.clear(); }

    bool handles(PointerAction action) const override { return entries_.contains(action); }
    void onPointer(PointerAction action, const PointerData& event) override;

private:
    std::map<PointerAction, Signal<const PointerData&>> entries_;
};

/// Routes the pointer through the views to the handlers, once a step.
namespace events {

/// The frontmost object that takes touches at a point of the screen, or null.
Object* hitTest(Vec2 screenPoint);

/// The object that a press at that point would go to, or null.
Object* pressTargetAt(Vec2 screenPoint);

/// Whether a live handler on `object` takes presses.
bool takesPresses(const Object& object);

/// Makes the routing a part of every step. Canvases and handlers call it.
void install();

}  // namespace events
}  // namespace engine
