#pragma once

#include "app/puzzle/board/bord_manager.h"
#include "tests/driver/driver.h"

namespace driver {

/// The puzzle's board in a running app, for tests and benchmarks to arrange, play and read.
///
/// A picture of the board gives its lower left corner, in rows from the top with "/" between them: "A" is colour 0,
/// "-", "|", "+" and "o" are the specials and "#" is an empty cell. "." and what is left out are other colours.
class PuzzleTable {
public:
    using Cell = glm::ivec2;
    using State = app::BordManager::CURRENT;

    explicit PuzzleTable(Driver& driver) : driver_(driver) {}

    static app::BordManager& board();
    static State state() { return app::BordManager::_m_PlayerCurrent; }
    static int& score();
    static int kindAt(Cell cell);

    /// From a scene that is opening, past the tutorial and the start panel, to the player's first turn.
    void begin();
    /// Until the player may act and every tile has landed.
    void settle();

    /// The other colours are laid so that they neither match nor offer a move.
    static void arrange(std::string_view picture);
    /// The whole board, and a picture filled out to the same form.
    static std::string picture();
    static std::string filledOut(std::string_view picture);

    static Point pointOf(Cell cell);
    /// A tap, if the two are the same.
    void drag(Cell from, Cell to);

private:
    Driver& driver_;
};

}  // namespace driver
