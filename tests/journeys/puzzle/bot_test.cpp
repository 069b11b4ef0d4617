// Whole games, played by drags. PELLORAN_PUZZLE_ROUNDS plays more of them and prints how they went; --gtest_random_seed
// gives other games.

#include <random>

#include "app/puzzle/board/elase_pieses.h"
#include "app/puzzle/board/piece.h"
#include "app/puzzle/board/piece_counter.h"
#include "app/puzzle/game/quest_prosecc.h"
#include "app/puzzle/home/game_home.h"
#include "engine/core/world.h"
#include "server/core/stamina.h"
#include "tests/journeys/puzzle/puzzle_journey.h"

namespace app {
namespace {

constexpr int kSide = 8;
/// The shuffle's wait and fly-out is the longest.
constexpr int kLongestState = 92 + 72 + 2;
// A bound that turns a game without an end into a failed test.
constexpr int kMostTurns = 3000;
// A practice game is not expected to end by itself, so the bot walks out after this many turns.
constexpr int kPracticeTurns = 40;

using Kinds = std::array<std::array<int, kSide>, kSide>;

// Cells are filled from the position that a piece itself holds, not from its place in the list.
// The array starts uninitialised, so the pieces must be present and cover all 64 cells; checkBoard
// tests for null pieces before it calls this.
Kinds kindsOnBoard() {
    Kinds kinds;
    for (const Ref<Piece>& piece : Table::board().pieceObjs) kinds[piece->bordX][piece->bordY] = piece->kind;
    return kinds;
}

/// The colours that match, as bits; found without the game's own search.
unsigned matches(const Kinds& k) {
    unsigned colors = 0;
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y) {
            // The bounds are tested before the read, so cells at the far edges simply find no
            // neighbour. Looking in the two growing directions is enough, because a run or square
            // is found from its lowest cell.
            const auto same = [&](int dx, int dy) {
                return x + dx < kSide && y + dy < kSide && k[x + dx][y + dy] == k[x][y];
            };
            // Kinds from SIDE_ELASE up are specials, and three of them in a line are no run.
            const bool run =
                k[x][y] < BordManager::SIDE_ELASE && ((same(1, 0) && same(2, 0)) || (same(0, 1) && same(0, 2)));
            if (run || (same(1, 0) && same(0, 1) && same(1, 1))) colors |= 1u << k[x][y];
        }
    }
    // Zero means that nothing matches; kind 0 still counts, as it sets bit 0.
    return colors;
}

/// A casual player, who goes for the mission's colour but never plans ahead, is slow to use specials and skills,
/// and fidgets.
struct Bot : PuzzleJourney {
    // The game's seed and the bot's own `luck` both come from the gtest flag, so a run can be
    // repeated by passing the same value.
    Bot() { options.seed = 1 + GTEST_FLAG_GET(random_seed); }

    // Gives 0 to limit - 1, so the limit must be above zero.
    int below(int limit) { return luck() % limit; }
    Cell anyCell() { return {below(kSide), below(kSide)}; }

    // Sends the app to the background for 0 to 89 frames. The game must come back paused and with
    // its score unchanged, and the tap then resumes it.
    void pauseAWhile() {
        const auto before = Table::state();
        const int score = Table::score();
        world::setInBackground(true);
        frames(below(90));
        world::setInBackground(false);
        ASSERT_EQ(Table::state(), BordManager::PAUSE);
        ASSERT_EQ(Table::score(), score) << "paused in state " << before;
        tap("@BackUI");
    }

    /// Until the player may act, or the game is decided.
    void awaitTurn() {
        auto state = Table::state();
        for (int spent = 0; state != BordManager::OPERATION && state != BordManager::WAIT_TIME; ++spent) {
            // `spent` counts the frames passed in one state and starts over when the state
            // changes, so a long cascade is fine but a single state that hangs is not.
            ASSERT_LE(spent, kLongestState) << "stuck in state " << state;
            // In about one frame of 200 the bot disturbs the running animation, half the time by a
            // pause and half by a random drag.
            const int whim = below(400);
            if (whim == 0) pauseAWhile();
            if (whim == 1) table().drag(anyCell(), anyCell());
            frames(1);
            // The exchange stores the new state and yields the old one, so the comparison tells
            // whether this frame changed it.
            if (std::exchange(state, Table::state()) != Table::state()) spent = 0;
        }
    }

    void checkBoard() {
        const BordManager& board = Table::board();
        // This comes first because the checks below dereference the pieces.
        ASSERT_TRUE(std::ranges::all_of(board.pieceObjs, [](const Ref<Piece>& piece) { return bool(piece); }));
        ASSERT_EQ(board.tilesBox->childCount(), kSide * kSide);
        // A board at rest may not hold a match, which would mean that a search was missed.
        ASSERT_EQ(matches(kindsOnBoard()), 0u) << Table::picture();
        ASSERT_TRUE(std::ranges::none_of(board.pieceObjs, [](const Ref<Piece>& piece) {
            return piece->isTouched || piece->dead || (piece->special() && piece->isChange);
        }));
    }

    // Takes one action at most. Pauses, stray drags and ready skills are drawn first, and a real
    // move is searched for when none of them came up.
    void takeTurn() {
        if (below(40) == 0) return pauseAWhile();
        if (below(10) == 0) return table().drag(anyCell(), anyCell());
        for (const auto& counter : Table::board().elase->counterList) {
            if (counter->skillOnFlag && below(4) == 0)
                return tap(driver::Point::fromScreen(counter->object().position()));
        }

        const QuestProsecc& quest = *Table::board().quest;
        // For other missions the mask is zero, so `good` stays empty and any matching move will
        // do.
        const unsigned wanted = quest.missionKind == common::puzzle::kEraseMission ? 1u << quest.pieceColr : 0;
        const Kinds kinds = kindsOnBoard();
        std::vector<std::pair<Cell, Cell>> moves, good, specials;
        for (int index = 0; index < kSide * kSide; ++index) {
            const Cell from(index / kSide, index % kSide);
            // A pair with equal ends is a drag that stays on its tile, which fires the special.
            if (kinds[from.x][from.y] >= BordManager::SIDE_ELASE) specials.emplace_back(from, from);
            // Two directions cover each pair of neighbours once, 112 swaps in all.
            for (const Cell to : {from + Cell(1, 0), from + Cell(0, 1)}) {
                if (to.x == kSide || to.y == kSide) continue;
                Kinds swapped = kinds;
                std::swap(swapped[from.x][from.y], swapped[to.x][to.y]);
                // checkBoard has found no match on the standing board, so a match here is the work
                // of the swap.
                if (const unsigned colors = matches(swapped)) (colors & wanted ? good : moves).emplace_back(from, to);
            }
        }
        if (!good.empty()) moves = good;
        if (!specials.empty() && (moves.empty() || below(3) == 0)) moves = specials;
        // The game should have shuffled such a board before giving the turn back.
        ASSERT_FALSE(moves.empty()) << "no move, and no shuffle";
        const auto [from, to] = moves[below(moves.size())];
        table().drag(from, to);
    }

    void playGame(const std::string& button) {
        // A credit is added on the server and the new count copied to the app, so that many rounds
        // do not run out of them.
        onServer(
            [](auto& context, auto user) { StatusKeeper::Stamina = server::stamina::add(context, user, 1).stamina; });
        play(button);
        const bool practice = button == "Practice";
        for (int turn = 0; Table::state() != BordManager::WAIT_TIME && !(practice && turn == kPracticeTurns); ++turn) {
            ASSERT_LT(turn, kMostTurns) << "the game does not end";
            ASSERT_NO_FATAL_FAILURE(checkBoard());
            frames(1 + below(20));
            // The state is read again because the frames just played may have ended the turn, as
            // when time runs out.
            if (Table::state() == BordManager::OPERATION) takeTurn();
            ASSERT_NO_FATAL_FAILURE(awaitTurn());
        }

        const QuestProsecc& quest = *Table::board().quest;
        auto& [games, won] = tally[fmt::format("{} {}", button, quest.missionKind == 1 ? "erase" : "score")];
        ++games;
        won += quest.winningOrLosing;
        // Kept in a local because the taps below leave the game that the quest belongs to.
        const bool success = quest.winningOrLosing;
        // A practice game is left by the header button and then given up, a lost game is given up
        // and confirmed, and a won one is just confirmed.
        if (practice) tap("@HeaderBackButton");
        if (!success) tap("@GiveUp");
        if (!practice) tap("OK");
        untilScene("GameHome");
    }

    void playRounds(std::initializer_list<const char*> buttons) {
        const char* rounds = std::getenv("PELLORAN_PUZZLE_ROUNDS");
        arrive();
        // Without the variable one round is played and nothing printed. Text that is no number
        // counts as zero rounds.
        for (int round = 0; round < (rounds ? std::atoi(rounds) : 1); ++round) {
            for (const char* button : buttons) ASSERT_NO_FATAL_FAILURE(playGame(button)) << button << " " << round;
        }
        if (!rounds) return;
        for (const auto& [game, count] : tally) fmt::print("{}: won {} of {}\n", game, count.second, count.first);
    }

    std::mt19937 luck{static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};
    std::map<std::string, std::pair<int, int>> tally;
};

// Practice goes first, since a switch that it left on would keep the others from ending.
TEST_F(Bot, FinishesEveryKindOfGame) { playRounds({"Practice", "Easy", "Normal", "Hard", "Event"}); }

TEST_F(Bot, FinishesATimeAttack) {
    // The clock must be moved before playRounds launches the app.
    startOnTimeAttackDay();
    playRounds({"Event"});
}

}  // namespace
}  // namespace app
