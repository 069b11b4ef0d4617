/*
 * Checks friend requests, gifts and footprints by posting JSON as registered users to a test
 * server and reading fields of the replies. The fixture holds that server with two users, `aki`
 * and `ben`, and its helpers build the request bodies. States that would take many requests, such
 * as a full friend list, are written through `server.transact`. Tests that depend on deadlines
 * freeze the process-wide clock, which the fixture gives back when it goes.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "server/core/friendships.h"
#include "server/core/gifts.h"
#include "server/core/officials.h"
#include "server/core/visits.h"
#include "tests/support/test_server.h"

namespace server {
namespace {

using support::ApiReply;
using support::TestUser;

// One row shape serves presents, credits, visitors and outings, so a test reads just the fields
// that matter for its list.
struct Entry {
    std::string presentId, itemId, friendKind, kind, mascotId;
    int friendId = 0;
    RECORD(presentId, itemId, friendKind, kind, mascotId, friendId)
};

std::vector<Entry> entries(const ApiReply& reply, std::string_view key) { return reply.get<std::vector<Entry>>(key); }

struct Social : testing::Test {
    // A frozen clock outlives the fixture, so without this reset the next test in the process
    // would start at a frozen time.
    ~Social() override { platform::clock::setSource({}); }

    static ApiReply act(TestUser& user, std::string_view kind, UserId other = 0) {
        return user.post("friend", fmt::format(R"({{"kind":"{}","friendId":{}}})", kind, other));
    }
    // The id goes in twice, so each `receive` or `disable` also shows that a repeated id within
    // one request counts once.
    static ApiReply present(TestUser& user, std::string_view kind, const std::string& id = "0") {
        return user.post("present", fmt::format(R"({{"kind":"{}","presentIds":["{}","{}"]}})", kind, id, id));
    }
    static int friendsOf(TestUser& user) { return act(user, "list").get<int>("friendCount"); }

    // Tops the list up to 10 rather than adding 10, so friends made earlier in a test are counted
    // in.
    void fillList(const TestUser& user) {
        server.transact([&](Context& context) {
            while (friendships::count(context, user.id) < 10) {
                const UserId other = users::create(context);
                users::saveProfile(context, other, {});
                friendships::make(context, user.id, other);
            }
        });
    }

    /// Gives its id, which is the first in the box because its deadline is the nearest.
    std::string giveAki(Gift gift) {
        gift.lifetime = std::chrono::hours(1);
        server.transact([&](Context& context) { gifts::give(context, aki.id, gift); });
        return entries(present(aki, "list"), "presents").front().presentId;
    }

    // The server stands before the users because members are built in this order and destroyed in
    // reverse, and both users need it.
    support::TestServer server;
    TestUser aki = TestUser::registered(server, "あき");
    TestUser ben = TestUser::registered(server, "べん");
};

TEST_F(Social, RequestsThatMakeNoSenseAreRefusedAndChangeNothing) {
    TestUser unregistered(server), cho = TestUser::registered(server, "ちょう");
    unregistered.login();
    act(aki, "friendRequest", ben.id);
    act(aki, "friendRequest", cho.id);
    act(cho, "approval", aki.id);
    // Taken after the setup: Ben has a request from Aki waiting, and Cho is already Aki's friend.
    // The cases below rest on these two relations.
    const std::string before = server.snapshot();

    const struct {
        TestUser& user;
        const char* kind;
        UserId other;
        Error error;
    } cases[] = {{aki, "friendRequest", aki.id, Error::Invalid},
                 {aki, "friendRequest", 123, Error::NotFound},
                 {aki, "friendRequest", unregistered.id, Error::NotFound},
                 {unregistered, "friendRequest", aki.id, Error::NotAllowed},
                 {aki, "friendRequest", cho.id, Error::Already},
                 {aki, "friendRequest", ben.id, Error::Already},
                 {ben, "friendRequest", aki.id, Error::Already},
                 {aki, "approval", ben.id, Error::NotFound},
                 {cho, "approval", ben.id, Error::NotFound},
                 {ben, "rejection", cho.id, Error::NotFound},
                 {aki, "marry", ben.id, Error::Invalid}};
    // `Already` covers a friend, a request sent twice and one that crosses a waiting request. Aki
    // can't approve the request to Ben herself, since approval belongs to the one who was asked.
    for (const auto& [user, kind, other, error] : cases) {
        EXPECT_TRUE(act(user, kind, other).refused(error)) << kind << " " << other;
    }
    EXPECT_TRUE(aki.post("username", R"({"charaId":"0101","userName":"【公式】あき"})").refused(Error::Invalid));
    EXPECT_EQ(server.snapshot(), before);
}

TEST_F(Social, TheLimitHoldsOnBothSidesUntilPlacesAreBought) {
    act(aki, "friendRequest", ben.id);
    fillList(aki);
    EXPECT_TRUE(act(ben, "approval", aki.id).refused(Error::Limit));
    // The same official account is asked again at the end, so the refusal here comes from the full
    // list and not from the account.
    EXPECT_TRUE(act(aki, "friendRequest", officials::all().back()).refused(Error::Limit));

    const int diamonds = act(aki, "list").get<int>("dia");
    EXPECT_EQ(aki.post("friendplus", R"({"kind":"dia"})").get<int>("dia"), diamonds - 5);
    fillList(ben);
    // Aki has room again, but now Ben's own list is full. This is answered with `friend_p` 1
    // instead of a refusal, and Aki still has the 10 friends from `fillList`.
    EXPECT_EQ(act(ben, "approval", aki.id).get<int>("friend_p"), 1);
    EXPECT_EQ(friendsOf(aki), 10);

    // One diamond less than the price of 5, so the purchase fails and Ben's limit must stay at 10.
    server.transact([&](Context& context) { context.db.run("UPDATE users SET dia = 4 WHERE id = ?", ben.id); });
    EXPECT_TRUE(ben.post("friendplus", R"({"kind":"dia"})").refused(Error::Shortage));
    EXPECT_EQ(act(ben, "list").get<int>("limitFriendCount"), 10);

    act(aki, "friendRequest", officials::all().back());
    EXPECT_EQ(friendsOf(aki), 11) << "an official account answers at once";
}

TEST_F(Social, AGiftIsPaidOnceAndToItsOwner) {
    const int coins = present(aki, "list").get<int>("coin");
    const std::string id = giveAki({.kind = Gift::Kind::Coin, .count = 70});
    EXPECT_TRUE(present(ben, "receive", id).refused(Error::NotFound));
    EXPECT_EQ(entries(present(aki, "disable", id), "presents").front().presentId, id) << "it still waits";
    // Three requests with the id twice in each make six claims on one gift. All succeed, yet the
    // balance rises by 70 once, not by 420.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(present(aki, "receive", id).get<int>("coin"), coins + 70);

    // Ben names Aki's gift, which must stay in her list of received ones.
    present(ben, "disable", id);
    EXPECT_EQ(entries(present(aki, "list"), "presentAlreadys").size(), 1u);
    EXPECT_TRUE(entries(present(aki, "disable", id), "presentAlreadys").empty());
    // Until it was disabled, a received gift could be claimed again without an error; now it is
    // gone and the same request finds nothing.
    EXPECT_TRUE(present(aki, "receive", id).refused(Error::NotFound));
}

TEST_F(Social, AFriendsCreditIsANoticeUntilItIsTakenOrItsDeadlinePasses) {
    const Gift credit{.kind = Gift::Kind::Credit, .sender = ben.id};
    const std::string first = giveAki(credit);
    EXPECT_EQ(entries(aki.post("home"), "credits").at(0).friendId, ben.id);
    const ApiReply taken = present(aki, "receive", first);
    EXPECT_EQ(taken.get<int>("stamina"), 6);
    EXPECT_TRUE(entries(taken, "credits").empty());

    const std::string second = giveAki(credit);
    // Moves on by the same hour that `giveAki` sets as lifetime, so the second gift has reached
    // its deadline.
    platform::clock::freeze(platform::clock::now() + std::chrono::hours(1));
    EXPECT_TRUE(present(aki, "receive", second).refused(Error::NotAllowed));
    const ApiReply later = present(aki, "list");
    EXPECT_TRUE(entries(later, "credits").empty());
    EXPECT_NE(entries(later, "presents").front().presentId, second);
}

TEST_F(Social, AFootprintShowsOnBothSidesWithTheRelationAndFades) {
    act(ben, "friendRequest", aki.id);
    // The minute makes Ben's visit newer than the official one, which puts him first in the list.
    platform::clock::freeze(platform::clock::now() + std::chrono::minutes(1));
    server.transact([&](Context& context) {
        for (int visit = 0; visit < 2; ++visit) visits::leaveFootprint(context, ben.id, aki.id);
    });
    const auto visitors = entries(aki.post("footprints"), "visitors");
    // Ben came twice but has one row; the other belongs to the official visitor.
    ASSERT_EQ(visitors.size(), 2u);
    EXPECT_EQ(visitors[0].friendKind, "beApplied");
    EXPECT_EQ(visitors[0].mascotId, "2");
    EXPECT_EQ(visitors[1].kind, "official");
    EXPECT_EQ(visitors[1].mascotId, "1301");
    EXPECT_EQ(entries(ben.post("footprints"), "outings").at(0).friendKind, "noFriend");

    platform::clock::freeze(platform::clock::now() + std::chrono::days(30));
    EXPECT_TRUE(entries(aki.post("footprints"), "visitors").empty());
}

}  // namespace
}  // namespace server
