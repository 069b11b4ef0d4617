#pragma once

#include "app/puzzle/board/bord_manager.h"
#include "app/puzzle/board/hint_process.h"

namespace app {

/// Finds what is to be erased, matches and blasts alike, and hands it to `ElasePieses` in groups.
class SearchPieceKind : public Component {
public:
    using CURRENT = BordManager::CURRENT;

    /// The step of `SEARCH_PIECE_ERASE`: on to `ERASE` if anything matches, and otherwise back to the player.
    void SearchPieceErase(bool checkd, int maxTileX, int maxTileY, const TileGrid& pieceObjs);
    /// One pass: squares, and only if there are none, rows and then columns. `checkd` records squares but no runs.
    bool Searching(bool checkd, int maxTileX, int maxTileY, const TileGrid& pieceObjs);
    /// Gives up the run under way; with `all`, its tiles lose their overlap flags.
    void Reset(bool all);

    /// Whether there is a move. With `animationFlag` its tile pulses.
    bool Hint(int maxTileX, int maxTileY, const TileGrid& pieceObjs, bool animationFlag);

    /// The shuffle's fly-out, which ends in `AnimEnd`.
    void AllDestroy(int maxTileX, int maxTileY, const TileGrid& piesObj);
    void AnimEnd() { BordManager::_m_PlayerCurrent = BordManager::SHUFFLE_PIECE; }

    /// Fires `centerPiece`, the tile in (x, y), if it is marked. `maxTile` is the length of a line.
    void SearchElaseProcess(int x, int y, int maxTile, Piece& centerPiece);

    Ref<ElasePieses> elase;
    /// Tiles in the run under way.
    int debugChackCount = 0;
    /// A run is under way.
    bool checkPieceFlag = false;
    /// The latest pass found something.
    bool searchiFlag = false;
    Ref<BordManager> bordManager;
    Ref<Object> soundObj;
    HintProcess hint;

private:
    using Cell = glm::ivec2;

    void start() override;

    bool SearchBomb(int x, int y, const TileGrid& grid);
    bool scanLine(Cell first, Cell step, int length, const TileGrid& grid, bool checkd);
    void extendRun(int slot, Piece& piece);

    // Each of these records groups of the tiles that `centerPiece` catches.
    void ElaseLine(Cell first, Cell step, int length, const Piece& centerPiece);
    void ElaseBomb(Cell at, Piece& centerPiece);
    void SlideElaseBomb(Cell at, Piece& centerPiece);

    void ElasePutInProcess(int slot, Piece& piece, const Piece& centerPiece);
    /// Arms a special that is caught in a blast.
    void ReviewSP(Piece& piece, const Piece& centerPiece);
};

}  // namespace app
