#pragma once

namespace app {

/// Defines the common dialogs, and the screens from the logo to the home menu.
void registerFrame();

}  // namespace app
