/*
 * Searches the board for matches, works out which tiles a blast reaches, and passes both to
 * `ElasePieses` as groups. Matches are gathered tile by tile through `extendRun`, with
 * `debugChackCount` and `checkPieceFlag` holding the run under way, and closed with
 * `AddDeleteList`. Blasts go through `ElasePutInProcess` and are closed with `PutInDeleteList`; a
 * special caught on the way is marked, and fires when `SearchElaseProcess` is called for its own
 * cell. The result of a match search also decides the next value of the shared `_m_PlayerCurrent`.
 */
#include "app/puzzle/board/search_piece_kind.h"

#include "app/puzzle/board/elase_pieses.h"
#include "app/puzzle/board/piece.h"
#include "app/puzzle/board/sound.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

constexpr glm::ivec2 kRight{1, 0};
constexpr glm::ivec2 kUp{0, 1};
constexpr int kShortestRun = 3;

constexpr float kFlyOutDistance = 11;
constexpr float kFlyOutSeconds = 1.2f;

glm::ivec2 stepOf(Piece::VECTOR direction) {
    switch (direction) {
        case Piece::VECTOR::TOP: return kUp;
        case Piece::VECTOR::BOT: return -kUp;
        case Piece::VECTOR::RIGHT: return kRight;
        case Piece::VECTOR::LEFT: return -kRight;
        case Piece::VECTOR::NOTING: break;
    }
    // No movement for `NOTING`; `SlideElaseBomb` turns that direction away before asking.
    return {0, 0};
}

}  // namespace

void SearchPieceKind::start() {
    // The board has to be on the parent object, and `ElasePieses` on this one.
    bordManager = object().parent()->get<BordManager>();
    elase = object().get<ElasePieses>();
}

// ---- Matches

void SearchPieceKind::SearchPieceErase(bool checkd, int maxTileX, int maxTileY, const TileGrid& pieceObjs) {
    if (!Searching(checkd, maxTileX, maxTileY, pieceObjs)) {
        // The chain ends here: a touch can start the next erase before the player's turn has taken its first step.
        elase->conbo = 0;
        BordManager::_m_PlayerCurrent = BordManager::OPERATION;
        return;
    }
    BordManager::_m_PlayerCurrent = BordManager::ERASE;
    // Raised before it is passed on, so the first match of a chain sounds as 1.
    soundObj->get<Sound>().CombSound(++elase->conbo);
    // The remembered tile may be among those about to be erased, so the next hint has to search
    // afresh.
    hint.DestroyEalier();
}

bool SearchPieceKind::Searching(bool checkd, int maxTileX, int maxTileY, const TileGrid& pieceObjs) {
    searchiFlag = false;
    for (int x = 0; x < maxTileX - 1; ++x) {
        // `|=` does not short-circuit, so the pass goes on after a hit and records the other
        // squares as well. Both loops stop one short because a square reaches to x + 1 and y + 1.
        for (int y = 0; y < maxTileY - 1; ++y) searchiFlag |= SearchBomb(x, y, pieceObjs);
    }
    if (searchiFlag) return true;

    for (int y = 0; y < maxTileY; ++y) searchiFlag |= scanLine({0, y}, kRight, maxTileX, pieceObjs, checkd);
    for (int x = 0; x < maxTileX; ++x) searchiFlag |= scanLine({x, 0}, kUp, maxTileY, pieceObjs, checkd);
    return searchiFlag;
}

bool SearchPieceKind::SearchBomb(int x, int y, const TileGrid& grid) {
    const std::array square{&*grid(x, y), &*grid(x + 1, y), &*grid(x, y + 1), &*grid(x + 1, y + 1)};
    if (!std::ranges::all_of(square, [&](const Piece* piece) { return piece->kind == square[0]->kind; })) return false;
    // A tile already taken by another square still counts as a find, but no second group is made.
    // In a block two wide and three high, the lower square takes four tiles and the upper one,
    // sharing two of them, ends here.
    if (std::ranges::any_of(square, &Piece::dead)) return true;

    for (Piece* piece : square) {
        piece->dead = true;
        extendRun(debugChackCount, *piece);
    }
    // The first argument is the kind BOMB_ELASE here, whereas `scanLine` passes the length of its
    // run.
    elase->AddDeleteList(BordManager::BOMB_ELASE, ElasePieses::Line::Row);
    return true;
}

bool SearchPieceKind::scanLine(Cell first, Cell step, int length, const TileGrid& grid, bool checkd) {
    const auto tile = [&](int position) -> Piece& {
        const Cell cell = first + step * position;
        return *grid(cell.x, cell.y);
    };

    bool found = false;
    for (int position = 0; position < length; ++position) {
        Piece& here = tile(position);
        // Each tile is compared with the next, so the last tile of a run is not added here but
        // when the run is closed. The length test comes first: it keeps `tile` on the board and
        // sends the line's last tile to a closing branch.
        if (position + 1 < length && !here.special() && here.kind == tile(position + 1).kind) {
            // For a run at 2, 3 and 4, this adds 2 and 3. At 4 the next tile differs, the count of
            // 2 plus this tile makes the required 3, and the last branch adds 4 and records the
            // run.
            extendRun(position, here);
        } else if (!checkPieceFlag || debugChackCount + 1 < kShortestRun) {
            Reset(true);
        } else if (checkd) {
            elase->CheckReset();
            found = true;
        } else {
            extendRun(position, here);
            elase->AddDeleteList(debugChackCount, step == kRight ? ElasePieses::Line::Row : ElasePieses::Line::Column);
            found = true;
        }
    }
    return found;
}

void SearchPieceKind::extendRun(int slot, Piece& piece) {
    debugChackCount = elase->DeleteObjListCount(slot, piece, debugChackCount);
    checkPieceFlag = true;
}

void SearchPieceKind::Reset(bool all) {
    for (const Ref<Piece>& piece : elase->temporaryBox.deletePiece) {
        // The flags have to be cleared before the box is emptied, since the box is what knows the
        // tiles.
        if (all && piece) piece->elaseOverlapFlag = false;
    }
    elase->temporaryBox = {};
    debugChackCount = 0;
    checkPieceFlag = false;
}

// ---- Hints and the shuffle

bool SearchPieceKind::Hint(int maxTileX, int maxTileY, const TileGrid& pieceObjs, bool animationFlag) {
    // Asking again pulses the same tile until it is forgotten. Without animation the board is
    // always searched, so the answer does not rest on an old hint.
    if (animationFlag && hint.EarlierPieceIfAvailable()) {
        hint.EarlierPiece(animationFlag);
        return true;
    }
    // In order of preference: squares lead, and a special is suggested only when no ordinary move
    // is found.
    constexpr std::array kSearches{&HintProcess::SquareHintProsess,    &HintProcess::VerticalHintProcess,
                                   &HintProcess::Vertica2lHintProcess, &HintProcess::SideHintProcess,
                                   &HintProcess::Side2HintProcess,     &HintProcess::SearchSP};
    return std::ranges::any_of(
        kSearches, [&](auto search) { return (hint.*search)(maxTileX, maxTileY, pieceObjs, animationFlag); });
}

void SearchPieceKind::AllDestroy(int maxTileX, int maxTileY, const TileGrid& piesObj) {
    for (int x = 0; x < maxTileX; ++x) {
        for (int y = 0; y < maxTileY; ++y) {
            Piece& piece = *piesObj(x, y);
            extendRun(y, piece);

            tween::Options flight{.time = kFlyOutSeconds, .ease = Ease::InQuad};
            // The flights all take the same time, so the last one launched reports for all of them
            // and `AnimEnd` is called once. A board without tiles would never get there.
            if (x == maxTileX - 1 && y == maxTileY - 1) flight.done = {this, &SearchPieceKind::AnimEnd};
            tween::moveBy(piece.object(), {0, -kFlyOutDistance, 0}, flight);
            piece.fade(1, 0, kFlyOutSeconds);
        }
        elase->AddDeleteList(ElasePieses::kPlain, ElasePieses::Line::Column);
    }
}

// ---- Blasts

void SearchPieceKind::SearchElaseProcess(int x, int y, int maxTile, Piece& centerPiece) {
    if (!centerPiece.SetIsChange()) return;
    const bool cross = centerPiece.kind == BordManager::CROSS_ELASE;
    // One length serves rows and columns, as `ElaseLine` passes over cells beyond the board: with
    // 9 on a board 7 wide, the row's last two are skipped.
    if (cross || centerPiece.kind == BordManager::SIDE_ELASE) ElaseLine({0, y}, kRight, maxTile, centerPiece);
    if (cross || centerPiece.kind == BordManager::VERTICAL_ELASE) ElaseLine({x, 0}, kUp, maxTile, centerPiece);

    // `swapWith` sets this flag on both tiles of any swap that stays, so tiles other than bombs
    // come through here too; without a direction, `SlideElaseBomb` does nothing for them.
    if (centerPiece.SlideFlag()) {
        SlideElaseBomb({x, y}, centerPiece);
    } else if (centerPiece.bomb()) {
        ElaseBomb({x, y}, centerPiece);
    }
    // Last, because a special that is caught in its own blast is marked again.
    centerPiece.GetIsChange(false);
}

void SearchPieceKind::ElaseLine(Cell first, Cell step, int length, const Piece& centerPiece) {
    const TileGrid& grid = bordManager->pieceObjs;
    bool caught = false;
    for (int slot = 0; slot < length; ++slot) {
        const Cell cell = first + step * slot;
        if (!grid.contains(cell.x, cell.y)) continue;
        ElasePutInProcess(slot, *grid(cell.x, cell.y), centerPiece);
        caught = true;
    }
    // A line wholly off the board must not record an empty group.
    if (caught) elase->PutInDeleteList();
}

// Thirteen cells: from (3, 3), the square from (2, 2) to (4, 4) and the four tips (5, 3), (1, 3),
// (3, 1) and (3, 5). The middle column's tips come from one line of two cells that steps by 4.
void SearchPieceKind::ElaseBomb(Cell at, Piece& centerPiece) {
    ElaseLine(at + 2 * kRight, kUp, 1, centerPiece);
    ElaseLine(at - 2 * kRight, kUp, 1, centerPiece);
    for (int column = -1; column <= 1; ++column) {
        if (column == 0) ElaseLine(at - 2 * kUp, 4 * kUp, 2, centerPiece);
        ElaseLine(at + Cell(column, -1), kUp, 3, centerPiece);
    }
}

void SearchPieceKind::SlideElaseBomb(Cell at, Piece& centerPiece) {
    if (centerPiece.slideVector == Piece::VECTOR::NOTING) return;
    // The bomb's own cell lies outside the fan below, so it is recorded as a group of its own.
    ElasePutInProcess(ElasePieses::kSlots - 1, centerPiece, centerPiece);
    elase->PutInDeleteList();

    const Cell ahead = stepOf(centerPiece.slideVector);
    const Cell across = ahead.x == 0 ? kRight : kUp;
    // The fan widens with distance: a bomb at (3, 3) going up takes x from 2 to 4 at y = 4, and
    // from 1 to 5 at y = 5.
    for (int reach = 1; reach <= 2; ++reach)
        ElaseLine(at + (ahead - across) * reach, across, 2 * reach + 1, centerPiece);
}

void SearchPieceKind::ElasePutInProcess(int slot, Piece& piece, const Piece& centerPiece) {
    elase->PutInBox(slot, piece);
    ReviewSP(piece, centerPiece);
}

void SearchPieceKind::ReviewSP(Piece& piece, const Piece& centerPiece) {
    // A row special caught by another in its row would only clear that row again, and likewise for
    // columns, so it is erased without being armed. This also keeps such a special from marking
    // itself.
    const bool sameLine = piece.kind == centerPiece.kind && piece.kind < BordManager::CROSS_ELASE;
    // `dead` lets a special be armed once; without it, two bombs within reach of each other would
    // go on marking each other.
    if (piece.dead || !piece.special() || sameLine) return;
    piece.GetIsChange(true);
    piece.dead = true;
}

}  // namespace app
