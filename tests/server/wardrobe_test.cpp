/*
 * Checks what a user may wear, store and place in a room, and how the doll's form changes from day
 * to day. Requests go to the test server as typed records or raw JSON, while `grant` and `earn`
 * put items and coins straight into the user's possession. Whole snapshots of the server show that
 * refused requests leave no trace.
 */
#include "common/wardrobe.h"

#include <gmock/gmock.h>

#include "server/core/belongings.h"
#include "server/core/rooms.h"
#include "server/core/wallet.h"
#include "tests/support/test_server.h"

namespace server {
namespace {

using namespace common;
using support::TestUser;

constexpr int kMascot = 2;
constexpr int kBeret = 1003;
constexpr int kCrown = 1002;

struct Wardrobe : testing::Test {
    ~Wardrobe() override { platform::clock::setSource({}); }

    void grant(int item) {
        server.transact([&](Context& context) { belongings::grant(context, user.id, item); });
    }
    void earn(int coins) {
        server.transact([&](Context& context) { wallet::earn(context, user.id, Currency::Coin, coins); });
    }
    support::ApiReply store(RoomData outfit) { return user.post("bookmarkentry", BookMarks{{{outfit}}}); }

    std::array<float, 3> form() {
        const charas doll = user.post("room").as<Characters>().charas.at(0);
        return {doll.scalex, doll.scaley, doll.scalez};
    }
    void comeBackTomorrow() {
        platform::clock::freeze(platform::clock::now() + std::chrono::hours(24));
        // An ASSERT leaves only the function it stands in, so after a failed login the calling
        // test still goes on.
        ASSERT_TRUE(user.login().ok());
    }

    support::TestServer server;
    TestUser user = TestUser::registered(server, "ひかり", kMascot);
};

TEST_F(Wardrobe, ListsBeginWithTheDefaultAndHoldEachStarterItemOnce) {
    const auto items = user.post("roominfo").as<ItemsPossessed>();
    for (const PartFields& part : kParts) {
        const OwnedList& list = items.*part.owned;
        // The default and at least one starter item; with fewer, the loop below would check
        // nothing.
        ASSERT_GE(list.size(), 2u);
        EXPECT_EQ(list[0].id + list[0].assetname, "1null");
        // Starts at 1 because the default entry, named "null", is not looked up as an item.
        for (size_t i = 1; i < list.size(); ++i) EXPECT_EQ(itemByAssetName(list[i].assetname)->kind, part.kind);
    }
    EXPECT_THAT(user.post("roomobjinfo").as<RoomObjChange>().object_rooms,
                testing::ElementsAre(testing::Field(&Equipment::id, "10001"), testing::Field(&Equipment::id, "10002")));
}

TEST_F(Wardrobe, RefusesWhatIsNotOwnedOrNotThereAndChangesNothing) {
    const auto entry = [](int roomNo, RoomData outfit) {
        return platform::json::write(RomEntry{{{roomNo, false, outfit}}});
    };
    // `NotAllowed` stands for a thing the user doesn't own, `Invalid` for a request that makes no
    // sense, such as a hat worn as a face or one room given twice, and `Shortage` for a change the
    // user can't pay.
    const struct {
        std::string name, body;
        Error error;
    } cases[] = {
        {"roomentry", entry(1, {.head = kCrown}), Error::NotAllowed},
        {"roomentry", entry(1, {.bodytype = 40}), Error::NotAllowed},
        {"roomentry", entry(1, {.face = kBeret}), Error::Invalid},
        {"roomentry", entry(2, {}), Error::Invalid},
        {"roomentry", R"({"rooms":[{"roomNo":1},{"roomNo":1}]})", Error::Invalid},
        {"bookmarkentry", R"({"bookMarks":[{"bodytype":2,"head":1002}]})", Error::NotAllowed},
        {"bookmarkentry", R"({"bookMarks":[{"head":1003}]})", Error::Invalid},
        {"bookmarkentry", R"({"bookMarks":[]})", Error::Invalid},
        {"roomobjchange", R"({"object_poster":11002})", Error::NotAllowed},
        {"roomobjchange", R"({"object_poster":12001})", Error::Invalid},
        {"roomstateupdate", R"({"roomNo":1,"fix":true})", Error::Shortage},
        {"roomstateupdate", R"({"roomNo":2,"fix":true})", Error::Invalid},
        {"scaleinit", R"({"roomNo":1})", Error::Shortage},
        {"scaleinit", R"({"roomNo":0})", Error::Invalid},
    };
    const std::string before = server.snapshot();
    for (const auto& [name, body, error] : cases) EXPECT_TRUE(user.post(name, body).refused(error)) << name << body;
    EXPECT_EQ(server.snapshot(), before);
}

TEST_F(Wardrobe, OutfitsFillTheClosetInOrderOnceEachUntilItIsFull) {
    const size_t slots = user.post("bookmark", "{ }").as<GetClosetData>().bookMarks.size();
    const auto hats = items(ItemKind::Head);
    // The test needs one hat more than there are slots, as `hats[slots]` is the one that no longer
    // fits.
    ASSERT_GT(hats.size(), slots);
    for (const Item& hat : hats) grant(hat.id);

    for (size_t i = 0; i < slots; ++i) {
        // Storing an outfit again succeeds but takes no new slot; otherwise the closet would be
        // full after half of the hats.
        for (int twice = 0; twice < 2; ++twice) EXPECT_TRUE(store({.bodytype = kMascot, .head = hats[i].id}).ok());
    }
    EXPECT_TRUE(store({.bodytype = kMascot, .head = hats[slots].id}).refused(Error::Limit));
    const auto closet = user.post("bookmark").as<GetClosetData>().bookMarks;
    for (size_t i = 0; i < slots; ++i) EXPECT_EQ(closet.at(i).head, hats[i].id);
}

TEST_F(Wardrobe, AFormDriftsALittleEachDayUnlessItIsFixed) {
    user.post("home");
    auto last = form();
    for (int day = 0; day < 60; ++day) {
        comeBackTomorrow();
        const auto today = form();
        for (size_t axis = 0; axis < today.size(); ++axis) {
            EXPECT_NE(today[axis], last[axis]);
            EXPECT_NEAR(today[axis], last[axis], 0.031);
            // Sixty steps of 0.03 in one direction would lead from 1 to 2.8, so the run is long
            // enough to show that the form stays between about 0.8 and 1.2.
            EXPECT_NEAR(today[axis], 1, 0.201);
        }
        user.post("home");
        // A second look at home on the same day must not move the form again. The assignment also
        // sets the value that the next day is compared with.
        EXPECT_EQ(last = form(), today);
    }

    earn(kFormPrice);
    const int coins = user.post("roomstateupdate", RoomStateUpdate3{.fix = true}).get<int>("coin");
    // Fixing what is already fixed costs nothing, so the balance stays the same.
    EXPECT_EQ(user.post("roomstateupdate", RoomStateUpdate3{.fix = true}).get<int>("coin"), coins);
    // Saving a new outfit must not undo the fix.
    user.post("roomentry", RomEntry{{{.room{.head = kBeret}}}});
    comeBackTomorrow();
    EXPECT_EQ(form(), last);
}

}  // namespace
}  // namespace server
