/*
 * Hooks the object's event trigger, added if absent, so that pointer-down dispatches the click
 * event.
 */
#include "app/tools/tap_cell.h"

#include "engine/ui/events.h"

namespace app {

void TapCell::start() {
    object().getOrAdd<EventTrigger>().on(
        PointerAction::Down, {this, [this](const PointerData&) { DispatchEvent(VelmorEvent::BUTTON_CLICK); }});
}

}  // namespace app
