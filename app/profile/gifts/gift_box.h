#pragma once

#include "app/profile/side_screen.h"

// The gift box, as a dialog and as a screen of its own. One graph runs both.
namespace app {

class Gift : public SideScreen {};

void buildGiftScene(Object& root);
void buildGiftDialog(Object& dialog);

}  // namespace app
