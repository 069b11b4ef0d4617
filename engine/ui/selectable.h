#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/events.h"

namespace engine {

/// The base of the controls. It shows that it is pressed or disabled by shading its object and all below it, and can
/// hold the focus. The object, or one below it, needs a graphic that takes touches.
class Selectable : public Element, public PointerHandler, public Listed<Selectable> {
public:
    /// A control that is not interactable still stops touches, but does nothing with them.
    bool interactable = true;
    Color pressedTint = Color::grey(0.9f);
    float pressedScale = 1;
    Color disabledTint = Color::grey(0.9f, 0.5f);

    /// Interactable, and so are the groups above it.
    bool usable() const;
    bool pressed() const { return pressed_; }

    /// The control that holds the focus, or null.
    static Selectable* selected();
    void select();
    void deselect();

    /// The nearest usable control further down the screen that a touch could reach, or null.
    Selectable* below() const;

    void adjust(DrawState& state) const override;
    bool handles(PointerAction action) const override;
    void onPointer(PointerAction action, const PointerData& event) final;

protected:
    /// Called only while the control is usable.
    virtual void onAction(PointerAction action, const PointerData& event) = 0;
    virtual void onDeselect() {}
    void onDisable() override;

private:
    bool pressed_ = false;
};

class Button : public Selectable {
public:
    Signal<> onClick;

private:
    void onAction(PointerAction action, const PointerData& event) override;
};

/// A switch that a tap turns on or off.
class Toggle : public Selectable {
public:
    /// Shown while it is on, and while it is off.
    Ref<Object> onMark, offMark;
    /// Raised by the user's taps, not by `setOn`.
    Signal<bool> onChange;

    bool isOn() const { return on_; }
    void setOn(bool on);

private:
    void onAction(PointerAction action, const PointerData& event) override;

    bool on_ = false;
};

}  // namespace engine
