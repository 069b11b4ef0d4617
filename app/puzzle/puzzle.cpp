/*
 * Registers two scene names with builder functions, which are passed, not called.
 */
#include "app/puzzle/puzzle.h"

#include "app/puzzle/game/game.h"
#include "app/puzzle/home/game_home.h"

namespace app {

void registerPuzzle() {
    scenes::define("GameHome", buildGameHome);
    scenes::define("Game", buildGame);
}

}  // namespace app
