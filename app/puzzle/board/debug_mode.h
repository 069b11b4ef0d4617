#pragma once

#include "app/prelude.h"

namespace app {

/// The puzzle's two developer switches, which hold from the start of its scene. It has to start before the board.
class DEBUG_MODE : public Component {
public:
    /// The practice switch: the game is never decided. The board sets it afresh for every game.
    static inline bool debugMode = false;
    /// Every swap stays, match or not.
    static inline bool suverMusi = false;

    /// Makes the game a practice game, whatever was handed over.
    bool debugOn = false;
    bool toriaezuUgokasu = false;

private:
    void start() override;
};

}  // namespace app
