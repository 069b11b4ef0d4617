/*
 * Checks who may open stories and fetch their files. The first test takes a locked chat story and
 * a locked adventure through refusal, grant and reading, and follows the badge on the home reply.
 * The second asks for files under `/storage/` as an owner, as another user and as one who never
 * registered, and compares the HTTP status.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "server/core/bookshelf.h"
#include "tests/support/test_server.h"

namespace server {
namespace {

struct Entry {
    int id = 0, coin = 0, dia = 0;
    bool lockkey = false, read = false, star = false;
    RECORD(id, coin, dia, lockkey, read, star)
};

struct Badge {
    int update = 0;
    RECORD(update)
};

TEST(Stories, OnlyTheirOwnerOpensThemWhichClearsTheirBadge) {
    using enum common::StoryKind;
    support::TestServer server;
    auto user = support::TestUser::registered(server);
    auto other = support::TestUser::registered(server, "べつの人");
    // Asks the server anew at each call, so the number is current after every step.
    const auto unread = [&] { return user.post("home").get<Badge>("story").update; };

    for (const auto& [kind, list, request, key] :
         {std::tuple{Chat, "sslist", "ssread", "ssid"}, std::tuple{Adventure, "advlist", "eventread", "eventId"}}) {
        SCOPED_TRACE(list);
        const auto body = [&](int id) { return "{\"" + std::string(key) + "\":" + std::to_string(id) + "}"; };
        // Relies on the last story of each list being locked for a new user, which the assertion
        // below confirms.
        const auto last = [&] { return user.post(list).get<std::vector<Entry>>(list).back(); };
        const Entry locked = last();
        ASSERT_TRUE(locked.lockkey && locked.coin > 0 && locked.dia > 0 && !locked.star);
        EXPECT_TRUE(user.post(request, body(locked.id)).refused(Error::NotAllowed));
        EXPECT_TRUE(user.post(request, body(99)).refused(Error::NotFound));

        // Other stories may be unread too, so the badge is compared with this number and not with
        // zero.
        const int before = unread();
        server.transact([&](Context& context) {
            EXPECT_TRUE(bookshelf::grant(context, user.id, *common::storyById(kind, locked.id)));
            // The second grant reports that nothing was added, and the badge below must therefore
            // rise by one, not two.
            EXPECT_FALSE(bookshelf::grant(context, user.id, *common::storyById(kind, locked.id)));
        });
        EXPECT_TRUE(!last().lockkey && last().star && !last().read);
        EXPECT_EQ(unread(), before + 1);

        EXPECT_TRUE(user.post(request, body(locked.id)).ok());
        EXPECT_TRUE(last().read && !last().star);
        EXPECT_EQ(unread(), before);
        EXPECT_TRUE(other.post(request, body(locked.id)).refused(Error::NotAllowed));
    }
}

TEST(Stories, TheFilesOfASoldStoryReachOnlyItsOwners) {
    using enum common::StoryKind;
    support::TestServer server;
    auto owner = support::TestUser::registered(server);
    auto other = support::TestUser::registered(server, "べつの人");
    support::TestUser unregistered(server);
    server.transact([&](Context& context) {
        bookshelf::grant(context, owner.id, *common::storyById(Chat, 4));
        bookshelf::grant(context, owner.id, *common::storyById(Adventure, 3));
    });
    // The path is used as written: `/ss//midnight.csv` becomes `/storage//ss//midnight.csv`, and
    // the extra slashes must not change the answer.
    const auto status = [](const support::TestUser& user, std::string_view path) {
        return user.send("GET", fmt::format("/storage/{}", path)).status;
    };

    // The script and pictures of a sold chat story, and then of a sold adventure.
    for (const char* sold : {"ss/midnight.csv", "/ss//midnight.csv", "ssimage/burnt.png", "ssimage/stamp_yummy.png",
                             "adventure/shooting_star.csv"}) {
        SCOPED_TRACE(sold);
        EXPECT_EQ(status(owner, sold), 200);
        EXPECT_EQ(status(other, sold), 403);
        EXPECT_EQ(status(unregistered, sold), 403);
    }
    for (const char* open : {"ss/pudding.csv", "ssimage/puddings.png", "adventure/encore.csv", "test.csv",
                             "cdcsv/cdshop.csv", "android/assetbundle.csv"}) {
        SCOPED_TRACE(open);
        EXPECT_EQ(status(other, open), 200);
        EXPECT_EQ(status(unregistered, open), 200);
    }
    // A file that doesn't exist gives 404 even to a user who owns no story.
    EXPECT_EQ(status(other, "ss/none.csv"), 404);
}

}  // namespace
}  // namespace server
