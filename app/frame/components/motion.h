#pragma once

#include "app/prelude.h"
#include "engine/tween/ease.h"

// Components that move, flash or blink a piece of the interface.
namespace app {

/// Slides its object from `_stratposition` to `_movex` each time it becomes active, and back on request.
class ButtonAnimation : public Component {
public:
    float _movex = 0;
    float _stratposition = 0;
    float _animtime = 1;

    void ReturnAnimtion() { slide(_movex, _stratposition); }

private:
    void start() override { _animtime = 1; }
    void onEnable() override;
    void slide(float from, float to);
    void setX(float x) { object().anchoredPosition.x = x; }
};

/// A menu button that turns as it slides two sub-buttons out or in. It reacts to the pointer entering it, and not
/// while it moves.
class ButtonController : public Component {
public:
    /// Each carries a `ButtonAnimation`.
    Ref<Object> _buttonOne, _buttontwo;

    /// Runs the next phase now.
    void MenuFunction();
    void PhaseTransitioner(Routine routine) { switchRoutine(phase_, std::move(routine)); }

private:
    void start() override { listen(); }
    void listen();
    Routine move(bool opening);

    Routine phase_;
    Ref<Component> trigger_;
    bool opensNext_ = true;
};

/// A flash over the screen: each time it becomes active its image fades from opaque to `_Alpha`, and half a second
/// later it hides itself.
class FlashController : public Component {
public:
    float _endTime = 0.5f;
    float _red = 1, _green = 1, _blue = 1;
    float _Alpha = 0;

private:
    void onEnable() override { startRoutine(flash()); }
    void onDestroy() override { _Alpha = 1; }
    Routine flash();
    void setAlpha(float alpha);
};

/// A sideways slide that moves its object, in each step of a tween, by what is left of its first step, and so comes
/// to a halt. Whoever wants the object to end in a given place starts it that much short of it.
struct Nudge {
    float time;
    Ease ease;

    /// Slides `owner`'s object with a first step of `firstStep`.
    void start(Component& owner, float firstStep) const;
    /// How far a first step of 1 carries the object in all.
    float travel() const;
};

/// Nudges its object sideways when it starts, by `_movex` in the first frame and by less in each after it.
class IconAnimation : public Component {
public:
    static constexpr Nudge kSlide{1, Ease::OutBack};

    float _movex = 0;

private:
    void start() override { kSlide.start(*this, _movex); }
};

/// Hides and shows its child "Effect" by turns.
class Blink : public Component {
public:
    float timeOut = 0.5f;
    bool blink = true;
    float timeElapsed = 0;

private:
    void update() override;
};

}  // namespace app
