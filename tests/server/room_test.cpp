#include <gmock/gmock.h>

#include "common/room_record.h"
#include "server/core/belongings.h"
#include "server/core/friendships.h"
#include "server/core/officials.h"
#include "server/core/rooms.h"
#include "tests/support/test_server.h"

namespace server {
namespace {

using common::assetNameOf;
using common::Characters;
using support::TestServer;
using support::TestUser;

std::vector<UserId> visitorsOf(TestServer& server, UserId host) {
    std::vector<UserId> visitors;
    server.transact([&](Context& context) {
        visitors = context.db.all<UserId>("SELECT visitor FROM footprints WHERE host = ?", host);
    });
    return visitors;
}

TEST(Room, ANewUserHasAFurnishedRoomAndAnOfficialVisitor) {
    TestServer server;
    auto user = TestUser::registered(server, "ひかり", 40);
    const auto room = user.post("room").as<Characters>();

    ASSERT_EQ(room.charas.size(), 2u);
    const common::charas& own = room.charas[0];
    EXPECT_EQ(own.bodytype, assetNameOf(40));
    EXPECT_EQ(own.head, "null");
    EXPECT_THAT(room.signboards, testing::Contains(testing::HasSubstr("ひかり")));
    server.transact([&](Context& context) {
        for (const std::string& placed : {own.room, own.poster, own.tapestry, own.ontable, own.rightcorner}) {
            const common::Item* item = common::itemByAssetName(placed);
            EXPECT_TRUE(item && belongings::owns(context, user.id, item->id)) << placed;
        }
    });
    EXPECT_THAT(visitorsOf(server, user.id), testing::ElementsAre(testing::Truly(officials::is)));
}

TEST(Room, ShowsTwoDollsAtMostAndThenAFriendsAsSaved) {
    TestServer server;
    auto user = TestUser::registered(server, "ひかり", 2);
    auto other = TestUser::registered(server, "みなと", 60);
    server.transact([&](Context& context) {
        for (int mascot : {30, 45}) belongings::grant(context, user.id, mascot);
        rooms::saveDoll(context, user.id, 0, {.bodytype = 30, .scaley = 1.25f});
        rooms::saveDoll(context, other.id, 0, {.bodytype = 60, .head = 1002});
        rooms::saveDecoration(context, user.id, {.room = 10003});
        friendships::make(context, user.id, other.id);
    });
    const auto room = user.post("room").as<Characters>();

    ASSERT_EQ(room.charas.size(), 3u);
    EXPECT_EQ(room.charas[0].scaley, 1.25f);
    EXPECT_EQ(room.charas[0].room, "0000_010_000003");
    EXPECT_EQ(room.charas[0].poster, "null");
    EXPECT_EQ(room.charas[1].bodytype, assetNameOf(2));
    EXPECT_EQ(room.charas[2].head, "0000_001_000002");
    EXPECT_THAT(visitorsOf(server, user.id), testing::Contains(other.id));
}

TEST(Room, IsRefusedBeforeRegistration) {
    TestServer server;
    TestUser user(server);
    user.login();
    EXPECT_TRUE(user.post("room").refused(Error::NotAllowed));
}

}  // namespace
}  // namespace server
