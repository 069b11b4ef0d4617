#pragma once

#include "app/prelude.h"

namespace app {

/// The footprint box. It works as one of the dialog service's dialogs and on its own, anywhere in a scene, and it
/// destroys itself when it is closed.
void buildFootBox(Object& root);

}  // namespace app
