#include "common/puzzle.h"

#include <gmock/gmock.h>

#include "server/core/friendships.h"
#include "server/core/gifts.h"
#include "server/core/stamina.h"
#include "server/core/wallet.h"
#include "tests/support/test_server.h"

namespace server {
namespace {

using common::puzzle::EventMissionBox;
using common::puzzle::RankingList;
using support::TestUser;

constexpr auto kErasingDay = "2024-05-15 12:00:00";
constexpr auto kTimeAttackDay = "2024-05-16 12:00:00";
constexpr auto kEventGame = R"({"dif":4,"kind":"event"})";

class Puzzle : public testing::Test {
protected:
    ~Puzzle() override { platform::clock::setSource({}); }

    static bool setClock(std::string_view time) {
        platform::clock::freeze(platform::clock::parse(time).value());
        return true;
    }

    int coins() { return user.post("highScore", R"({"kind":"get"})").get<int>("coin"); }

    static RankingList playEvent(TestUser& player, int score) {
        EXPECT_TRUE(player.post("useStamina", kEventGame).ok());
        return player.post("ranking", fmt::format(R"({{"kind":"add","score":{}}})", score)).as<RankingList>();
    }

    bool clockIsSet = setClock(kErasingDay);
    support::TestServer server;
    TestUser user = TestUser::registered(server, "ひかり");
};

TEST_F(Puzzle, ARewardIsPaidOnceForAGameThatWasStarted) {
    const int before = coins();
    constexpr auto kWin = R"({"kind":"set","score":90000,"level":"normal"})";
    user.post("highScore", kWin);
    user.post("ranking", R"({"kind":"add","score":50})");
    user.post("useStamina", R"({"dif":1,"kind":"normal"})");
    user.post("highScore", kWin);
    EXPECT_EQ(coins(), before) << "no game, and then one of another level";

    EXPECT_EQ(user.post("useStamina", R"({"dif":2,"kind":"normal"})").get<int>("stamina"), 3);
    user.post("highScore", kWin);
    user.post("highScore", kWin);
    EXPECT_EQ(coins(), before + 200);

    user.post("useStamina", R"({"dif":2,"kind":"normal"})");
    const auto lost = user.post("highScore", R"({"kind":"set","score":0,"level":"normal"})");
    EXPECT_EQ(lost.get<int>("coin"), before + 200);
    EXPECT_EQ(lost.get<std::string>("normal"), "90000");
}

TEST_F(Puzzle, RefusalsChangeNothing) {
    const auto expectRefused = [&](const char* request, const char* body, Error code) {
        const std::string before = server.snapshot();
        EXPECT_TRUE(user.post(request, body).refused(code)) << request << body;
        EXPECT_EQ(server.snapshot(), before) << request << body;
    };
    expectRefused("coinSub", "{}", Error::NotAllowed);
    expectRefused("useStamina", R"({"dif":5,"kind":"normal"})", Error::Invalid);
    expectRefused("useStamina", R"({"dif":1,"kind":"event"})", Error::Invalid);
    expectRefused("useStaminaItem", R"({"kind":"coin"})", Error::Shortage);
    expectRefused("useStaminaItem", R"({"kind":"free"})", Error::Invalid);

    user.post("useStamina", kEventGame);
    expectRefused("ranking", R"({"kind":"add","score":999999})", Error::Invalid);

    user.post("useStamina", R"({"dif":1,"kind":"normal"})");
    server.transact([&](Context& context) {
        stamina::spend(context, user.id, 3);
        wallet::spend(context, user.id, Currency::Coin, wallet::balance(context, user.id, Currency::Coin));
    });
    expectRefused("useStamina", kEventGame, Error::Shortage);
    expectRefused("coinSub", "{}", Error::Shortage);
    expectRefused("highScore", R"({"kind":"set","score":-1,"level":"easy"})", Error::Invalid);
    expectRefused("highScore", R"({"kind":"set","score":1,"level":""})", Error::Invalid);

    server.transact([&](Context& context) { stamina::add(context, user.id, 95); });
    expectRefused("useStaminaItem", R"({"kind":"dia"})", Error::Limit);
}

TEST_F(Puzzle, TilesAddUpInTheRankingAndOfTimeAttacksTheBestCounts) {
    TestUser rival = TestUser::registered(server, "みなと");
    playEvent(rival, 50);
    EXPECT_EQ(playEvent(user, 30).youRank, 2);
    const RankingList tiles = playEvent(user, 30);
    EXPECT_EQ(tiles.youRank, 1);
    EXPECT_THAT(tiles.ranking,
                testing::ElementsAre(testing::FieldsAre("1", "ひかり", "60"), testing::FieldsAre("2", "みなと", "50")));

    setClock(kTimeAttackDay);
    playEvent(user, 9000);
    const RankingList scores = playEvent(user, 4000);
    EXPECT_EQ(scores.missionType, "2");
    EXPECT_THAT(scores.ranking, testing::ElementsAre(testing::FieldsAre("1", "ひかり", "9000")));
}

TEST_F(Puzzle, SentCreditsArriveAsGiftsOnceADay) {
    TestUser pal = TestUser::registered(server, "みなと");
    server.transact([&](Context& context) { friendships::make(context, user.id, pal.id); });
    EXPECT_EQ(user.post("presentcredit").get<int>("creditPossible"), 0);
    EXPECT_TRUE(user.post("presentcredit").refused(Error::Already));
    server.transact([&](Context& context) {
        EXPECT_THAT(context.db.all<UserId>("SELECT user_id FROM gifts WHERE kind = ?", Gift::Kind::Credit),
                    testing::ElementsAre(pal.id));
    });

    setClock(kTimeAttackDay);
    EXPECT_EQ(user.post("home").get<int>("creditPossible"), 1);
}

TEST_F(Puzzle, AMissionToTryAndTheClearsOfALevelCostAndStartNothing) {
    const auto mission = user.post("mission", R"({"dif":2})").as<common::puzzle::MissionInBox>();
    EXPECT_EQ(mission.diff, 3);
    EXPECT_EQ(mission.stamina, 5) << "the credits as they are";
    EXPECT_FALSE(user.post("coinSub").ok()) << "no game was started";
    EXPECT_TRUE(user.post("mission", R"({"dif":3})").refused(Error::Invalid));

    const auto cleared = [&] { return user.post("gameclear", R"({"level":1})"); };
    EXPECT_FALSE(cleared().get<bool>("clear"));
    user.post("useStamina", R"({"dif":2,"kind":"normal"})");
    user.post("highScore", R"({"kind":"set","score":0,"level":"normal"})");
    EXPECT_FALSE(cleared().get<bool>("clear")) << "a lost game";
    user.post("useStamina", R"({"dif":2,"kind":"normal"})");
    user.post("highScore", R"({"kind":"set","score":90000,"level":"normal"})");
    EXPECT_TRUE(cleared().get<bool>("clear"));
    EXPECT_EQ(cleared().get<int>("best"), 90000);
    EXPECT_FALSE(user.post("gameclear", R"({"level":0})").get<bool>("clear"));
}

}  // namespace
}  // namespace server
