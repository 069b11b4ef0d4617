#pragma once

#include "app/prelude.h"
#include "engine/ui/events.h"

// The small moving parts of the adventure player's interface.
namespace app {

/// The mark that bobs in the text window once a line is complete.
class Cursor : public Component {
public:
    void StartAction();
    void StoptAction();

private:
    // Not `start`, which would come after the first `StartAction`.
    void awake() override;
    Routine bob();

    float _y = 0;
    Routine _routine;
    int count = 0;
};

/// Scrolls its child "Log" by drag or wheel, and lets it coast.
class ScrollPanel : public Component {
public:
    /// How much of the log shows at a time.
    static constexpr float kViewHeight = 1000;

    /// Goes back to the top of a log that is now `EndY` high.
    void EndYSet(float EndY);

private:
    void awake() override;
    void Pressed() { stopRoutine(routine); }
    void beginDrag(const PointerData& event) { preY = event.position.y; }
    void drag(const PointerData& event);
    void endDrag(const PointerData& event);
    Routine coast();
    void moveBy(float step);

    Ref<Object> _logObject;
    /// The log's y at its top.
    float startY = 0;
    float EndY = 0;
    float preY = 0;
    /// The coasting step, and its change in each frame.
    float incInertia = 0;
    float g = 0;
    Routine routine;
};

/// The menu button: slides its four sub-buttons out or in, and takes no taps for the second that this lasts.
class Adv_MenuButtonController : public Component {
public:
    /// Each carries a `ButtonAnimation`.
    Ref<Object> _buttonOne, _buttontwo, _buttonthree, _buttonfour;

    /// What a tap does.
    void MenuFunction() { startRoutine(_maincol); }
    void PhaseTransitioner(Routine ienumerator) { switchRoutine(_maincol, std::move(ienumerator)); }

private:
    void start() override { prepare(true); }
    void prepare(bool opening);
    Routine slide(bool opening);

    /// What the next tap runs.
    Routine _maincol;
    Ref<EventTrigger> currentTrigger;
    Callback<const PointerData&> entry;
};

}  // namespace app
