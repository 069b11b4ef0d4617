/*
 * Copies the scene's two switches into the statics; debugOn also replaces the handed-over game and
 * sets startFlag, so the board leaves LOAD.
 */
#include "app/puzzle/board/debug_mode.h"

#include "app/puzzle/home/game_home.h"

namespace app {

void DEBUG_MODE::start() {
    debugMode = debugOn;
    suverMusi = toriaezuUgokasu;
    if (!debugOn) return;

    GameHome::staticStructs.difficulty = GameHome::Practice;
    GameHome::staticStructs.startFlag = true;
    GameHome::staticStructs.inBox = {.kind = 1, .score = 40, .missionKind = common::puzzle::kEraseMission};
}

}  // namespace app
