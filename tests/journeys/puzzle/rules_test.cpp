/*
 * Checks the board's rules on boards laid out from pictures, whose rows are split by slashes and
 * end with the bottom row, y = 0. A drag, or a state set by hand, starts the search; the test then
 * waits for DOWN_PIECE, when the erased cells are empty and nothing has fallen yet, and compares
 * picture and score. The board's state and score are static, so a test sets them itself, and
 * `settle` lets the board come to rest before the next picture.
 */
#include "app/puzzle/board/elase_pieses.h"
#include "app/puzzle/board/piece.h"
#include "app/puzzle/board/piece_counter.h"
#include "app/puzzle/board/search_piece_kind.h"
#include "engine/core/world.h"
#include "tests/journeys/puzzle/puzzle_journey.h"

namespace app {
namespace {

/// A practice game, in which a tile scores 50 for each step of the chain and a blast's group 100.
struct Rules : PuzzleJourney {
    // Launching here means that a test body begins with the board ready for its first move.
    Rules() {
        launch("Game");
        table().begin();
    }

    void untilState(BordManager::CURRENT state) {
        until([=] { return Table::state() == state; });
    }

    // The count begins at the call, so it measures what is left of the running state and not its
    // whole length.
    int framesUntilState(BordManager::CURRENT state) {
        const auto before = Time::frame();
        untilState(state);
        return Time::frame() - before;
    }
};

/// In place of a drag: the board is searched as it stands, as after a fall.
constexpr Cell kFell{-1, -1};

TEST_F(Rules, MatchesAndBlastsEraseTheirCellsAndScore) {
    const struct {
        const char* what;
        const char* before;
        Cell from, to;
        const char* after;
        int score;
    } cases[] = {
        {"three", "..A/AA.", {2, 1}, {2, 0}, "###", 150},
        {"three at a row's end", ".....AAA", kFell, {}, ".....###", 150},
        {"four in a row", "..A./AA.A", {2, 1}, {2, 0}, "##-#", 200},
        {"four that fell", "AAAA", kFell, {}, "###-", 200},
        {"four in a column", "A/A/.A/A", {1, 1}, {0, 1}, "#/#/|/#", 200},
        {"five", "..A/AA.AA", {2, 1}, {2, 0}, "##+##", 250},
        {"a square", "A.A/AA", {2, 1}, {1, 1}, "#o/##", 200},
        {"a block is one square", "AAA/AAA", kFell, {}, "#oA/##A", 200},
        {"a square before a line", "AA.AAA/AA", kFell, {}, "#o.AAA/##", 200},
        {"an L", ".A/.A/A.AA/.", {0, 1}, {1, 1}, ".#/.#/.+##/.", 250},
        {"nine make two groups", "..A/..A/AAAAA/..A/..A", kFell, {}, "..#/..#/###++/..#/..#", 450},
        {"two groups choose one cell", "AAA.A/...A/.AAA", {4, 2}, {3, 2}, "###+/...#/.###", 450},
        {"a row eraser spares its like", "-..-", {0, 0}, {0, 0}, "########", 100},
        {"a column eraser", "|", {0, 0}, {0, 0}, "#/#/#/#/#/#/#/#", 100},
        {"one fires the other", "-.|", {0, 0}, {0, 0}, "..#/..#/..#/..#/..#/..#/..#/########", 200},
        {"a cross", ".+/.", {1, 1}, {1, 1}, ".#/.#/.#/.#/.#/.#/########/.#", 200},
        {"a cross fires the row again", "-+", {0, 0}, {0, 0}, ".#/.#/.#/.#/.#/.#/.#/########", 400},
        {"a swapped eraser", "./-", {0, 1}, {0, 0}, "########/.", 100},
        {"a bomb", "..o/./.", {2, 2}, {2, 2}, "..#/.###/#####/.###/..#", 600},
        {"a bomb in a corner", "o", {0, 0}, {0, 0}, "#/##/###", 400},
        {"a bomb dragged right", "o/./.", {0, 2}, {1, 2}, "..#/.##/###/.##/..#", 300},
        {"a bomb dragged left", "..o/./.", {2, 2}, {1, 2}, "#/##/###/##/#", 300},
        {"a bomb dragged down", "..o/./.", {2, 2}, {2, 1}, "..#/.###/#####", 300},
        {"a bomb dragged to the edge", "......o/.", {6, 1}, {7, 1}, ".......#/......##/.......#", 200},
        {"a bomb dragged aslant", "..o", {2, 0}, {3, 1}, "#####/.###/..#", 300},
        {"a bomb pushed up", "..o", {2, 1}, {2, 0}, "#####/.###/..#/.", 300},
    };
    for (const auto& [what, before, from, to, after, score] : cases) {
        SCOPED_TRACE(what);
        Table::arrange(before);
        Table::score() = 0;
        if (from == kFell) {
            // Setting the state by hand skips the swap, so no cell was moved by the player and the
            // game has to choose where a special appears.
            BordManager::_m_PlayerCurrent = BordManager::SEARCH_PIECE_ERASE;
        } else {
            table().drag(from, to);
        }
        // Waiting any longer would let the gaps fill up before the picture is taken.
        untilState(BordManager::DOWN_PIECE);
        EXPECT_EQ(Table::picture(), Table::filledOut(after));
        // A tile that turns into a special scores too: four in a row erase three cells but give 4
        // × 50 = 200. A cell shared by two lines counts once, so the nine of the big cross give
        // 450.
        EXPECT_EQ(Table::score(), score);
        // Tiles leave the box when they are erased, and a new special keeps its place: "##-#"
        // leaves 64 - 3 = 61.
        EXPECT_EQ(Table::board().tilesBox->childCount(), 64 - std::ranges::count(std::string(after), '#'));
        table().settle();
    }
}

TEST_F(Rules, TheHintIsTheTileToMove) {
    const std::pair<const char*, Cell> cases[] = {
        {"A.A/AA", {2, 1}},
        {"AA/A/.A", {1, 0}},
        {".AA/A.A/.", {0, 1}},
        {"A.A/.AA", {0, 1}},
        {"A.A/.A/.A", {2, 2}},
        {"A/./A/A", {0, 3}},
        {"A/A/./A", {0, 0}},
        {"A/.A/A", {1, 1}},
        {"AA.A", {3, 0}},
        {".AA/A", {0, 0}},
        {".A/A.A", {1, 1}},
        {"...+/..o", {2, 0}},
        {"A.A..A/AA...A/....A", {2, 2}},
    };
    for (const auto& [picture, cell] : cases) {
        Table::arrange(picture);
        // The wait starts from zero for each picture, so that time spent on the one before does
        // not count.
        Table::board().hintTimer = 0;
        const HintProcess& hint = Table::board().search->hint;
        frames(120);
        EXPECT_FALSE(hint.earlierPiece) << picture;
        // The hint is due in frame 121, neither earlier nor later.
        frames(1);
        ASSERT_TRUE(hint.earlierPiece) << picture;
        EXPECT_EQ(Cell(hint.earlierPiece->bordX, hint.earlierPiece->bordY), cell) << picture;
    }
}

TEST_F(Rules, AChainMultipliesTheScoreUpToTheCap) {
    // The column's three go, and the tile above them lands between two of its kind.
    Table::arrange(".A/.A/.A/A.A");
    // The tiles at (1, 0) to (1, 2) get another kind and match as a column. The A at (1, 3) then
    // falls to (1, 0), between the A at (0, 0) and the one at (2, 0).
    for (int y = 0; y < 3; ++y) Table::board().pieceObjs(1, y)->kind = 4;
    BordManager::_m_PlayerCurrent = BordManager::SEARCH_PIECE_ERASE;
    untilState(BordManager::DOWN_PIECE);
    EXPECT_EQ(Table::score(), 150);
    until([] { return Table::score() > 150; });
    // The first step gives 3 × 50, and the second doubles it to 3 × 100, so the total is 450.
    EXPECT_EQ(Table::score(), 150 + 3 * 100);

    table().settle();
    // One blast adds 100, which would make 10,000,090, a digit more than the display's cap.
    Table::score() = 9'999'990;
    Table::arrange("-");
    table().drag({0, 0}, {0, 0});
    table().settle();
    EXPECT_TRUE(sees("9,999,999"));
}

TEST_F(Rules, ABlastInTheTurnsFirstFrameInheritsNoChain) {
    Table::arrange("AAA....-");
    BordManager::_m_PlayerCurrent = BordManager::SEARCH_PIECE_ERASE;
    untilState(BordManager::OPERATION);
    Table::score() = 0;
    // Pressed in the very frame in which the turn begins. A chain left over from the match before
    // would multiply the 100.
    app().press(Table::pointOf({7, 0}));
    untilState(BordManager::DOWN_PIECE);
    EXPECT_EQ(Table::score(), 100);
}

TEST_F(Rules, DragsThatMakeNoMatchChangeNothing) {
    // Dropping the tile to (0, 0) would complete the row. These targets are a neighbour that gives
    // no match, a diagonal one and one two columns away.
    for (const Cell to : {Cell(1, 1), Cell(1, 2), Cell(2, 1)}) {
        Table::arrange("A/.AA");
        table().drag({0, 1}, to);
        frames(2);
        EXPECT_EQ(Table::state(), BordManager::OPERATION);
        EXPECT_EQ(Table::picture(), Table::filledOut("A/.AA"));
        // The selection is static, so one left behind would carry over into the next drag.
        EXPECT_FALSE(Piece::previousSelected);
    }
}

TEST_F(Rules, TheColourSkillErasesItsColourOrIsGivenBack) {
    // A reference, because the test sets the counter to ready by hand and later reads what the
    // skill did to it.
    PieceCounter& counter = *Table::board().elase->counterList[0];
    Table::arrange("A/./A.A");
    tap("@Counter0");
    EXPECT_EQ(Table::state(), BordManager::OPERATION) << "it is not ready";

    // The counter runs down, and at zero the skill is ready.
    counter.pieceCounter = 0;
    Table::arrange("");
    tap("@Counter0");
    frames(2);
    // A use that finds nothing to erase must not cost the skill.
    EXPECT_TRUE(counter.skillOnFlag);

    Table::arrange("A/./A.A");
    Table::score() = counter.pieceSummaryCount = 0;
    tap("@Counter0");
    untilState(BordManager::DOWN_PIECE);
    EXPECT_EQ(Table::picture(), Table::filledOut("#/./#.#"));
    EXPECT_EQ(Table::score(), 200);
    EXPECT_EQ(counter.pieceSummaryCount, 3);
    // The counter starts over at its full 30. The three tiles that the skill erased are in the
    // summary but do not bring the next use nearer.
    EXPECT_EQ(counter.pieceCounter, 30);
}

TEST_F(Rules, ABoardWithoutAMoveIsShuffledThroughAPause) {
    Table::arrange("");
    // The state in which tiles fall ends with the look for a move, so the shuffle is announced one
    // frame later.
    BordManager::_m_PlayerCurrent = BordManager::DOWN_PIECE;
    frames(1);
    ASSERT_EQ(Table::state(), BordManager::DELAY);
    EXPECT_TRUE(sees("シャッフル"));
    const Ref<Piece> old = Table::board().pieceObjs(0, 0);

    // Past the wait of 92 frames and 30 frames into the fly-out, which lasts 72.
    frames(92 + 30);
    world::setInBackground(true);
    wait(5);
    world::setInBackground(false);
    EXPECT_EQ(Table::state(), BordManager::PAUSE) << "the fly-out must not end behind the menu";
    tap("ゲームにもどる");
    // The pause must not use up any of the fly-out: 42 frames remain, give or take two.
    EXPECT_NEAR(framesUntilState(BordManager::SHUFFLE_PIECE), 72 - 30, 2);

    table().settle();
    // The reference turns false when its piece is destroyed, so old tiles are really replaced and
    // none is left beside the 64 new ones.
    EXPECT_FALSE(old);
    EXPECT_EQ(Table::board().tilesBox->childCount(), 64);
}

TEST_F(Rules, ABombHeldIntoAPauseStaysUnfired) {
    Table::arrange("o/./././-");
    // The bomb stands at (0, 4), four rows above the row eraser.
    app().press(Table::pointOf({0, 4}));
    world::setInBackground(true);
    // The finger is lifted behind the menu, and that release must not fire the bomb after the game
    // resumes.
    app().release();
    tap("ゲームにもどる");
    table().drag({0, 0}, {0, 0});
    untilState(BordManager::DOWN_PIECE);
    // The eraser clears the bottom row alone, and the bomb is still in its place.
    EXPECT_EQ(Table::picture(), Table::filledOut("o/./././########"));
}

}  // namespace
}  // namespace app
