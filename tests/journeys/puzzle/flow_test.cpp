/*
 * Plays through the puzzle's home, its games and their results, and compares the screen with the
 * app's static state. `onServer` changes the server's records directly, so a test can make the two
 * sides disagree and bring about a refusal. Games are cut short by spending all moves at once,
 * after `meetGoal` if a win is wanted. The last two tests run the score and ranking actions from
 * small state machines instead of a game.
 */
#include "app/puzzle/board/elase_pieses.h"
#include "app/puzzle/board/piece_counter.h"
#include "app/puzzle/game/quest_prosecc.h"
#include "app/puzzle/game/timer.h"
#include "app/puzzle/home/game_home.h"
#include "app/puzzle/home/score_actions.h"
#include "server/core/friendships.h"
#include "server/core/stamina.h"
#include "server/core/users.h"
#include "server/core/wallet.h"
#include "tests/journeys/puzzle/puzzle_journey.h"

namespace app {
namespace {

using server::Currency;

struct Puzzle : PuzzleJourney {
    // Sets the score and the erased count of all colours, so the goal is met whichever of the two
    // the mission asks for. The quest notices it in a later frame, not here.
    static void meetGoal(int score) {
        Table::score() = score;
        for (const auto& counter : Table::board().elase->counterList) counter->pieceSummaryCount = 777;
    }

    // Spends the exact balance on the server. The app's own StatusKeeper is left as it was, so it
    // may still show the old amount.
    void emptyWallet(Currency currency) {
        onServer([=](auto& context, auto user) {
            server::wallet::spend(context, user, currency, server::wallet::balance(context, user, currency));
        });
    }

    // Counts the children named "Full", so the hearts must be on the screen when this is called.
    static int fullHearts() {
        return std::ranges::count(Object::find("Credits/Hearts")->children(), "Full", &Object::name);
    }
};

TEST_F(Puzzle, AWinIsPaidAndALaterFailurePostsNoScore) {
    arrive();
    const int coins = StatusKeeper::Coin;
    play("Easy");
    Table::arrange("..A/AA.");
    // The A at (2, 1) drops into the bottom row and completes three there. Rows of a picture end
    // with y = 0.
    table().drag({2, 1}, {2, 0});
    EXPECT_EQ(Table::board().playerStepNum->step, 15) << "a move shows as spent only when the board refills";
    table().settle();
    EXPECT_EQ(Table::board().playerStepNum->step, 14);

    // Reaching the goal does not end the game, so the moves still have to be spent before the
    // result appears.
    meetGoal(54321);
    frames(30);
    EXPECT_TRUE(Table::board().quest->goalFlag);
    EXPECT_EQ(Table::state(), BordManager::OPERATION) << "the remaining moves are still to be played";
    spendAllMoves();
    untilText("ミッションクリア");
    tap("OK");
    untilScene("GameHome");
    EXPECT_EQ(StatusKeeper::Coin, coins + 100);
    EXPECT_TRUE(sees("54,321"));
    // One of the five credits went into this game.
    EXPECT_EQ(fullHearts(), 4);

    play("Normal");
    spendAllMoves();
    tap("@GiveUp");
    tap("OK");
    untilScene("GameHome");
    // The failed game leaves the best score for this level as it was.
    EXPECT_EQ(GetMyBestScore::myBestScore.normal, "0");
}

TEST_F(Puzzle, AContinueIsPaidOnceAndARefusedOneCanBeGivenUp) {
    // The delay keeps the first request on its way while the second tap lands.
    options.latency = 20;
    arrive();
    const int coins = StatusKeeper::Coin;
    play("Hard");
    spendAllMoves();
    tap("@NeverGiveUp");
    // Two taps may buy one continue: ten moves are added to none, and 100 coins are taken, not
    // 200.
    app().tap("@NeverGiveUp");
    table().settle();
    wait(2);
    EXPECT_EQ(Table::board().playerSteps, 10);
    EXPECT_EQ(StatusKeeper::Coin, coins - 100);

    // The wallet is emptied on the server, so the next continue is refused there, and the player
    // must still find the way home.
    emptyWallet(Currency::Coin);
    spendAllMoves();
    tap("@NeverGiveUp");
    untilText("足りません");
    home();
}

TEST_F(Puzzle, TheTimeAttackHoldsInAPauseAndIsRanked) {
    startOnTimeAttackDay();
    arrive();
    play("Event");
    const Timer& timer = Table::board().quest->timerCS->get<Timer>();
    tap("@HeaderBackButton");
    const float held = timer.TimeCount();
    // Longer than the 60 seconds that the game lasts, so a clock that ran on during the pause
    // would have ended it.
    wait(70);
    EXPECT_EQ(timer.TimeCount(), held);
    tap("@BackUI");

    Table::score() = 4200;
    // Running out of moves does not end a time attack. It is still in play after 58 seconds and
    // over two seconds later.
    spendAllMoves();
    wait(58);
    EXPECT_EQ(Table::state(), BordManager::OPERATION);
    wait(2);
    EXPECT_TRUE(sees("タイムアップ"));
    tap("OK");
    untilScene("GameHome");
    tap("ランキング");
    untilText("1位");
    EXPECT_TRUE(sees("4,200"));
}

TEST_F(Puzzle, RefusalsEndOnAWorkingHome) {
    arrive();
    // Without the currency the recovery that is offered next cannot be paid.
    emptyWallet(Currency::Dia);
    tap("回復");
    tap("@NoButton");
    untilText("足りません");
    tap("OK");

    // The app still believes in its five credits.
    onServer([](auto& context, auto user) { server::stamina::spend(context, user, 5); });
    tap("@Easy");
    untilText("クレジットが足りません");
    tap("OK");

    onServer([](auto& context, auto user) { server::stamina::add(context, user, 3); });
    for (const char* game : {"Easy", "Event"}) {
        play(game);
        meetGoal(54321);
        spendAllMoves();
        untilText("OK");
        // This is the largest signed 32-bit number, so the coins for the win no longer fit and
        // paying them fails. It is set when the result is already shown, so the game itself is not
        // disturbed.
        onServer([](auto& context, auto) { context.db.run("UPDATE users SET coin = 2147483647"); });
        tap("OK");
        untilText("エラー");
        tap("OK");
        untilScene("GameHome");
    }
    // Starting one more game shows that home still works after both errors.
    play("Practice");
}

TEST_F(Puzzle, CreditsComeBackAndCanBeBought) {
    arrive();
    const auto now = platform::clock::now();
    StatusKeeper::Stamina = 2;
    // A credit returns every ten minutes: 25 minutes give two, from 2 to 4, and the odd five
    // minutes stay on the clock, so the next is due in just under five.
    StatusKeeper::StaminaTime = platform::clock::format(now - std::chrono::minutes(25));
    frames(4);
    EXPECT_EQ(fullHearts(), 4);
    EXPECT_EQ(StatusKeeper::StaminaTime, platform::clock::format(now - std::chrono::minutes(5)));
    EXPECT_TRUE(sees("04:5"));

    // Both sides are brought to zero, since the offer is made by the app and the purchase by the
    // server.
    onServer([](auto& context, auto user) { server::stamina::spend(context, user, 5); });
    StatusKeeper::Stamina = 0;
    tap("@Easy");
    tap("@NoButton");
    untilText("0クレジット→5クレジット");
    tap("OK");
    EXPECT_TRUE(sees("145"));

    // Five of the 95 fill the hearts and the other 90 are shown as a number. With this many no
    // recovery is offered.
    StatusKeeper::Stamina = 95;
    tap("回復");
    frames(30);
    EXPECT_TRUE(sees("+90"));
    EXPECT_FALSE(sees("回復しますか"));
}

TEST_F(Puzzle, CreditsAreSentOnceADay) {
    options.latency = 20;
    launch("TopMenu");
    home();
    onServer(
        [](auto& context, auto user) { server::friendships::make(context, user, server::users::create(context)); });
    // The friendship was made behind the app's back, so its own count has to be set by hand.
    StatusKeeper::FriendCount = 1;
    tap("@Icons/game");
    untilScene("GameHome");
    tap("OK");
    tap("クレジット送信");
    app().tap("クレジット送信");
    untilText("クレジットを送りました");
    wait(2);
    EXPECT_TRUE(sees("クレジットを送りました")) << "a second tap must not be refused over it";
    home();
    tap("@Icons/game");
    untilScene("GameHome");
    // The button stays out of reach after leaving the puzzle and coming back on the same day.
    EXPECT_FALSE(canTap("クレジット送信"));
}

TEST_F(Puzzle, AGraphCanSetABestScore) {
    arrive();
    auto& machine = Object::create("Graph").add<graph::Machine>("Set");
    auto& action = machine.state("Set").then("Done").add<GetMyBestScore>();
    machine.state("Done");
    // The fields are filled in after the action is added, which is in time because the machine has
    // not run a frame yet.
    action.bestScoreKind = GetMyBestScore::BEST_SCORE_KIND::SET_HARD;
    action.myScore = 777;
    until([&] { return machine.currentState() == "Done"; });
    EXPECT_EQ(GetMyBestScore::myBestScore.hard, "777");
    EXPECT_TRUE(GetMyBestScore::myBestScore.hiscore);
}

TEST_F(Puzzle, AGraphCountsTheRankingThatItHasReadAndAsksAgainEachTime) {
    arrive();
    // The list is static and could hold what an earlier test read.
    GetRankingServer::rankingList = {};
    // Starts at -1, so that a zero shows that the action has written it.
    graph::Variable<int> count = -1;
    auto& machine = Object::create("Graph").add<graph::Machine>("Count");
    const auto counter = [&](graph::State& state) {
        auto& action = state.add<GetRankingServer>();
        action.rankingKind = GetRankingServer::RANKING_KIND::RANKING_COUNT;
        action.rankingCount = count;
    };
    // The machine runs Count, Read, Recount, Done, and AGAIN takes it back to Read. The first
    // count thus happens before any request.
    counter(machine.state("Count").then("Read"));
    machine.state("Read").then("Recount").add<GetRankingServer>();
    counter(machine.state("Recount").then("Done"));
    machine.state("Done").on("AGAIN", "Read");
    frames(1);
    EXPECT_EQ(*count, 0) << "before anything was read";

    until([&] { return machine.currentState() == "Done"; });
    EXPECT_EQ(*count, 0);
    const int event = std::stoi(GetRankingServer::rankingList.rankingId);
    // The row goes straight into the table, so the app can learn of it only by asking again.
    onServer([&](auto& context, auto user) {
        context.db.run("INSERT INTO puzzle_ranking (event, user_id, score) VALUES (?, ?, 321)", event, user);
    });
    machine.send("AGAIN");
    until([&] { return machine.currentState() == "Done"; });
    EXPECT_EQ(*count, 1) << "it was asked again";
    EXPECT_EQ(GetRankingServer::rankingList.ranking.at(0).score, "321");
}

}  // namespace
}  // namespace app
