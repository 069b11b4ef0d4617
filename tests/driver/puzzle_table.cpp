/*
 * Reaches into the running app's board to set, read and play its tiles. Pictures are handled as
 * text of eight rows with a line break after each, the top row first, while the board counts y
 * from the bottom. Setting and reading act on the pieces directly, and moves go through the driver
 * as real drags.
 */
#include "tests/driver/puzzle_table.h"

#include <ranges>

#include "app/puzzle/board/displays.h"
#include "app/puzzle/board/elase_pieses.h"
#include "app/puzzle/board/piece.h"
#include "app/puzzle/board/search_piece_kind.h"
#include "app/puzzle/board/sprite_manager.h"

namespace driver {
namespace {

using app::BordManager;

constexpr int kSide = 8;
// The position of a symbol is its kind: "A" is 0, the dots are 1 to 7, and "-", "|", "+" and "o"
// are 8 to 11.
constexpr std::string_view kSymbolOfKind = "A.......-|+o";
constexpr float kLandingSeconds = 0.35f;

/// Where a cell is in a picture that has been filled out.
int indexOf(int x, int y) { return (kSide - 1 - y) * (kSide + 1) + x; }

}  // namespace

// Looked up on each call, so no reference is kept when a scene is replaced.
BordManager& PuzzleTable::board() { return engine::Object::find("Game/Bord")->get<BordManager>(); }

int& PuzzleTable::score() { return board().elase->score->scoreCounter; }

int PuzzleTable::kindAt(Cell cell) { return board().pieceObjs(cell.x, cell.y)->kind; }

void PuzzleTable::begin() {
    driver_.untilScene("Game");
    // The tutorial is not assumed: its button is tapped only if it can be reached.
    if (sight::reachable("OK")) driver_.tap("OK");
    driver_.tap("@StartPanel/Button");
    settle();
}

void PuzzleTable::settle() {
    driver_.until([] { return state() == BordManager::OPERATION; }, "the player's turn");
    // The state alone does not tell that the tiles have landed, hence the extra time.
    driver_.wait(kLandingSeconds);
}

// "A-/A" becomes six rows of dots, then "A-......" and "A.......".
std::string PuzzleTable::filledOut(std::string_view picture) {
    std::string whole;
    // An empty picture has no rows at all.
    const auto given = picture.empty() ? 0 : std::ranges::count(picture, '/') + 1;
    for (auto rows = given; rows < kSide; ++rows) whole += "........\n";
    for (const auto row : std::views::split(picture, '/')) {
        // The format pads a short row but does not cut a long one, so a row may have at most eight
        // symbols; more would shift the positions that indexOf() works out.
        whole += fmt::format("{:.<8}\n", std::string_view(row.begin(), row.end()));
    }
    return whole;
}

void PuzzleTable::arrange(std::string_view picture) {
    const std::string whole = filledOut(picture);
    BordManager& bord = board();
    // A hint on show was worked out for the tiles that are about to change.
    bord.search->hint.DestroyEalier();
    for (const auto& piece : bord.pieceObjs) {
        const char symbol = whole[indexOf(piece->bordX, piece->bordY)];
        // A dot gets a colour from 1 to 4: the lowest row runs 1 2 3 4 1 2 3 4 and the next 3 4 1
        // 2 3 4 1 2, so neighbours in a row or column differ.
        const int kind = symbol == '.' ? 1 + (piece->bordX + 2 * piece->bordY) % 4 : kSymbolOfKind.find(symbol);
        piece->SetSprite(bord.sprManager->GetSprite(kind), kind);
        piece->SlideFlag(false);
        piece->GetIsChange(false);
    }
}

std::string PuzzleTable::picture() {
    std::string whole = filledOut("");
    const app::TileGrid& grid = board().pieceObjs;
    for (int x = 0; x < kSide; ++x) {
        // A cell without a piece is null in the grid and must not be asked for its kind.
        for (int y = 0; y < kSide; ++y) whole[indexOf(x, y)] = grid(x, y) ? kSymbolOfKind[grid(x, y)->kind] : '#';
    }
    return whole;
}

Point PuzzleTable::pointOf(Cell cell) {
    const BordManager& bord = board();
    return Point::fromScreen(bord.camera->worldToScreen(
        {cell.x * bord.tileSpacingX - bord.tileInitPositionX, cell.y * bord.tileSpacingY - bord.tileInitPositionY, 0}));
}

void PuzzleTable::drag(Cell from, Cell to) { driver_.drag(pointOf(from), pointOf(to), 1, false); }

}  // namespace driver
