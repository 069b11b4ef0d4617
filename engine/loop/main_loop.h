#pragma once

#include "platform/window.h"

namespace engine {

/// Runs the world in `window` until the user closes it: 60 steps a second, and a picture whenever a step has passed.
///
/// A machine that falls behind catches up by a few steps at most, and beyond that runs slower. While the window is in
/// the background the world and its sound stand still.
void runMainLoop(platform::Window& window);

}  // namespace engine
