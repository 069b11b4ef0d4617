#pragma once

#include "app/puzzle/board/tile_grid.h"

namespace app {

/// Looks for one move on a full board. Each search says whether it found one; with `animationFlag` the tile to move
/// pulses and is remembered.
class HintProcess {
public:
    bool EarlierPieceIfAvailable() const { return static_cast<bool>(earlierPiece); }
    void EarlierPiece(bool animationFlag);
    void DestroyEalier() { earlierPiece = nullptr; }
    /// Whether `p3` has the kind of `p1`, which makes it the hint.
    bool EmphasisPiese(const Piece& p1, Piece& p3, bool animationFlag);

    /// Three corners of a square.
    bool SquareHintProsess(int maxTileX, int maxTileY, const TileGrid& pieceObjs, bool animationFlag);
    /// Two in a column, and two with a gap between them.
    bool VerticalHintProcess(int maxTileX, int maxTileY, const TileGrid& pieceObjs, bool animationFlag);
    bool Vertica2lHintProcess(int maxTileX, int maxTileY, const TileGrid& pieceObjs, bool animationFlag);
    /// The same in a row.
    bool SideHintProcess(int maxTileX, int maxTileY, const TileGrid& pieceObjs, bool animationFlag);
    bool Side2HintProcess(int maxTileX, int maxTileY, const TileGrid& pieceObjs, bool animationFlag);
    /// Any special tile.
    bool SearchSP(int maxTileX, int maxTileY, const TileGrid& pieceObjs, bool animationFlag);

    /// The tile that the last animated hint pulsed.
    Ref<Piece> earlierPiece;

private:
    struct Pattern;

    bool find(const Pattern& pattern, const TileGrid& grid, bool animationFlag);
    bool findAt(glm::ivec2 origin, const Pattern& pattern, const TileGrid& grid, bool animationFlag);
};

}  // namespace app
