#pragma once

#include "app/prelude.h"

namespace app {

/// The login bonus dialog. It lists what `StatusKeeper::loginbonus` holds at the moment it is opened.
void buildLoginPresentDialog(Object& dialog);

}  // namespace app
