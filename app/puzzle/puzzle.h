#pragma once

namespace app {

/// Defines the scenes "GameHome" and "Game".
void registerPuzzle();

}  // namespace app
