#pragma once

namespace app {

/// Defines the scenes and dialogs of the settings, friends, gifts, footprints and notices.
void registerSocial();

}  // namespace app
