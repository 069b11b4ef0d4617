/*
 * Finds a tile whose move would complete a match by laying small shapes over the board. Apart from
 * the search for specials, each search describes its shapes as a `Pattern`; `find` takes the
 * origin through a rectangle of cells and `findAt` tests the shape at each. A hit goes through
 * `EmphasisPiese`, which, when animating, stores the tile in `earlierPiece` and pulses it. The
 * searches stop at their first hit, so the order of shapes, origins and candidates decides which
 * tile is shown, and no more than one pulses.
 */
#include "app/puzzle/board/hint_process.h"

#include "app/puzzle/board/piece.h"

namespace app {

using Cell = glm::ivec2;

/// Tiles that one more would make a match of. Cells are offsets from an origin that goes from `first` to `last`.
struct HintProcess::Pattern {
    enum class Scan { ByColumns, ByRows };

    /// Those that have to be of one kind.
    std::initializer_list<Cell> alike;
    /// Where the tile to move may lie, in the order of preference. Those beyond the board are passed over.
    std::initializer_list<Cell> candidates;
    // Both ends are included. The range has to keep the `alike` cells on the board, because
    // `findAt` reads those without a bounds check.
    Cell first;
    Cell last;
    Scan scan = Scan::ByColumns;
};

void HintProcess::EarlierPiece(bool animationFlag) {
    // With the flag set, a tile must already be remembered, which is why `EmphasisPiese` stores it
    // before coming here.
    if (animationFlag) earlierPiece->pulse();
}

bool HintProcess::EmphasisPiese(const Piece& p1, Piece& p3, bool animationFlag) {
    if (p1.kind != p3.kind) return false;
    if (animationFlag) earlierPiece = p3;
    EarlierPiece(animationFlag);
    return true;
}

bool HintProcess::find(const Pattern& pattern, const TileGrid& grid, bool animationFlag) {
    // By columns, axis 0 (x) is the outer one and y runs fastest; by rows it is the other way
    // round. On a board too small for the shape, `last` lies below `first` and nothing is tested.
    const int outer = pattern.scan == Pattern::Scan::ByColumns ? 0 : 1;
    const int inner = 1 - outer;
    Cell origin;
    for (origin[outer] = pattern.first[outer]; origin[outer] <= pattern.last[outer]; ++origin[outer]) {
        for (origin[inner] = pattern.first[inner]; origin[inner] <= pattern.last[inner]; ++origin[inner]) {
            if (findAt(origin, pattern, grid, animationFlag)) return true;
        }
    }
    return false;
}

bool HintProcess::findAt(Cell origin, const Pattern& pattern, const TileGrid& grid, bool animationFlag) {
    const auto tile = [&](Cell offset) -> Piece& { return *grid(origin.x + offset.x, origin.y + offset.y); };
    const Piece& model = tile(*pattern.alike.begin());
    if (!std::ranges::all_of(pattern.alike, [&](Cell offset) { return tile(offset).kind == model.kind; })) return false;

    return std::ranges::any_of(pattern.candidates, [&](Cell offset) {
        // The bounds test has to come first, since `tile` dereferences whatever cell it is given.
        return grid.contains(origin.x + offset.x, origin.y + offset.y) &&
               EmphasisPiese(model, tile(offset), animationFlag);
    });
}

// With the first shape's origin at (1, 0), the tiles at (1, 0), (0, 0) and (0, 1) are alike and
// the corner (1, 1) is missing. A tile of that kind at (2, 1) or (1, 2) could move into it.
bool HintProcess::SquareHintProsess(int maxTileX, int maxTileY, const TileGrid& pieceObjs, bool animationFlag) {
    // The missing corner is the upper right, the lower right, the lower left and the upper left.
    const Pattern shapes[] = {
        {{{0, 0}, {-1, 0}, {-1, 1}}, {{1, 1}, {0, 2}}, {1, 0}, {maxTileX - 2, maxTileY - 3}},
        {{{0, 2}, {-1, 2}, {-1, 1}}, {{1, 1}, {0, 0}}, {1, 0}, {maxTileX - 2, maxTileY - 4}},
        {{{1, 0}, {1, -1}, {0, 0}}, {{-1, -1}, {0, -2}}, {1, 2}, {maxTileX - 2, maxTileY - 1}},
        {{{0, 0}, {0, 1}, {-1, 0}}, {{-2, 1}, {-1, 2}}, {2, 0}, {maxTileX - 1, maxTileY - 3}},
    };
    return std::ranges::any_of(shapes, [&](const Pattern& shape) { return find(shape, pieceObjs, animationFlag); });
}

// The first three candidates can move into the cell above the pair, the other three into the cell
// below it.
bool HintProcess::VerticalHintProcess(int maxTileX, int maxTileY, const TileGrid& pieceObjs, bool animationFlag) {
    return find({.alike = {{0, 0}, {0, 1}},
                 .candidates = {{1, 2}, {-1, 2}, {0, 3}, {1, -1}, {-1, -1}, {0, -2}},
                 .first = {0, 0},
                 .last = {maxTileX - 1, maxTileY - 2}},
                pieceObjs, animationFlag);
}

bool HintProcess::Vertica2lHintProcess(int maxTileX, int maxTileY, const TileGrid& pieceObjs, bool animationFlag) {
    return find({.alike = {{0, -1}, {0, 1}},
                 .candidates = {{1, 0}, {-1, 0}},
                 .first = {0, 1},
                 .last = {maxTileX - 1, maxTileY - 2}},
                pieceObjs, animationFlag);
}

bool HintProcess::SideHintProcess(int maxTileX, int maxTileY, const TileGrid& pieceObjs, bool animationFlag) {
    return find({.alike = {{0, 0}, {1, 0}},
                 .candidates = {{2, 1}, {2, -1}, {3, 0}, {-1, 1}, {-1, -1}, {-2, 0}},
                 .first = {0, 0},
                 .last = {maxTileX - 2, maxTileY - 1},
                 .scan = Pattern::Scan::ByRows},
                pieceObjs, animationFlag);
}

bool HintProcess::Side2HintProcess(int maxTileX, int maxTileY, const TileGrid& pieceObjs, bool animationFlag) {
    return find({.alike = {{0, 0}, {2, 0}},
                 .candidates = {{1, 1}, {1, -1}},
                 .first = {0, 0},
                 .last = {maxTileX - 3, maxTileY - 1},
                 .scan = Pattern::Scan::ByRows},
                pieceObjs, animationFlag);
}

bool HintProcess::SearchSP(int, int, const TileGrid& pieceObjs, bool animationFlag) {
    return std::ranges::any_of(pieceObjs, [&](const Ref<Piece>& piece) {
        // The tile is compared with itself, so the test of kinds passes and the call just
        // remembers and pulses it.
        return piece->special() && EmphasisPiese(*piece, *piece, animationFlag);
    });
}

}  // namespace app
