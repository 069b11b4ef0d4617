#pragma once

#include "app/frame/events/event_dispatcher.h"

namespace app {

/// A cell of a tool's grid or list that raises "button_click" on itself as soon as the finger goes down on its
/// object, and drops its listeners when it is destroyed.
class TapCell : public EventDispatcher {
protected:
    void start() override;
    void onDestroy() override { DestroyListener(); }
};

}  // namespace app
