#pragma once

#include "tests/driver/driver.h"

namespace driver {

/// Taps its way from wherever the app is to the home menu with no dialog open, as a user would: it accepts the policy,
/// registers if it has to, closes dialogs and takes each screen's way back. Throws `Error` at a dead end.
void goHome(Driver& driver);

}  // namespace driver
