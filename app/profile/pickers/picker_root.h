#pragma once

#include "app/frame/events/velmor_behaviour.h"
#include "engine/ui/selectable.h"

namespace app {

/// The root of a picker scene: ready once the `GridBuilder` on `_maincontroller` says that it is.
template <class GridBuilder>
class PickerRoot : public VelmorBehaviour {
public:
    Ref<Object> _maincontroller;

private:
    void start() override { startRoutine(waitForGrid()); }

    Routine waitForGrid() {
        do {
            co_await nextFrame();
        } while (!_maincontroller->template get<GridBuilder>()._initEndflag);
        logs::debug("initflag");
        DispatchEvent(VelmorEvent::SCENE_READY);
    }
};

/// On a picker's icon: asks whether the user means it, and calls `Yes` if so.
class PickConfirmation : public Component {
public:
    void ButtonAction();
    virtual void Yes() = 0;

protected:
    virtual std::string question() const = 0;

private:
    void start() override { object().get<Button>().onClick.add({this, &PickConfirmation::ButtonAction}); }
};

}  // namespace app
