#pragma once

#include "app/frame/dialog/pop_up_button.h"
#include "app/frame/kit/dialog.h"

namespace app {

/// Defines the dialog canvas and the templates of the dialogs that belong to no feature.
void registerDialogs();

// For the templates that features define themselves.

/// A pill that plays `role` for the dialog service. Only a "no" is drawn plain.
Object& serviceButton(Object& dialog, std::string name, const Place& place, std::string caption,
                      PopUpButton::TEST role = PopUpButton::NOLMAL, bool keepCanvas = false);

/// The cross in a dialog's band, as the service's close button.
Object& serviceCloseButton(Object& dialog, bool keepCanvas = false);

}  // namespace app
