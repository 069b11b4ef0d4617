/*
 * Passes a control's click on to the dialog service. start() hooks up the click, and press() picks
 * the service call by the role held at that moment, so a role changed after building takes effect.
 */
#include "app/frame/dialog/pop_up_button.h"

#include "app/frame/dialog/pop_up_manager.h"
#include "engine/ui/events.h"

namespace app {

// Shares an EventTrigger that the control already has, and adds one otherwise.
void PopUpButton::start() { object().getOrAdd<EventTrigger>().on(PointerAction::Click, {this, &PopUpButton::press}); }

void PopUpButton::press() {
    switch (test) {
        case NOLMAL: return NolmarButton();
        case YES: return YesButton();
        case NO: return NoButton();
        case STORE: return StoreButton();
    }
}

void PopUpButton::NolmarButton() { PopUpManager::Instance().closeAllAndAnswer(canvasOnFlag); }

void PopUpButton::YesButton() { PopUpManager::Instance().PopUpYes(canvasOnFlag); }

void PopUpButton::NoButton() { PopUpManager::Instance().PopUpNo(canvasOnFlag); }

void PopUpButton::StoreButton() { PopUpManager::Instance().PopUpStoreClose(); }

void PopUpButton::Clicked() { PopUpManager::Instance().PopUpClose(); }

}  // namespace app
