#include <gmock/gmock.h>

#include "common/music.h"
#include "platform/clock.h"
#include "server/core/friendships.h"
#include "tests/support/test_server.h"

namespace server {
namespace {

using common::music::R_CdShareJson;
using common::music::S_CdShareJson;

TEST(MusicShares, AreKeptOncePerSongAndRefuseWhatIsNoSong) {
    support::TestServer server;
    auto user = support::TestUser::registered(server);
    const auto share = [&](const S_CdShareJson& body) { return user.post("cdshop", platform::json::write(body)); };

    const S_CdShareJson song{.id = "PWCD-0003_2", .title = "マシュマロ・ムーン", .song = "とびきり・ステージ"};
    const auto first = share(song);
    ASSERT_TRUE(first.ok()) << first.text;
    EXPECT_TRUE(first.as<R_CdShareJson>().share);
    EXPECT_EQ(first.as<R_CdShareJson>().message, "「とびきり・ステージ」をフレンドにシェアしました！");
    const auto again = share(song);
    EXPECT_FALSE(again.as<R_CdShareJson>().share);
    EXPECT_THAT(again.as<R_CdShareJson>().message, testing::HasSubstr("もうフレンドにシェアしています"));

    const std::string before = server.snapshot();
    for (const S_CdShareJson& wrong :
         {S_CdShareJson{.kind = "buy", .id = "PWCD-0003_2", .title = "t", .song = "s"},
          S_CdShareJson{.id = "PWCD-0003", .title = "t", .song = "s"},
          S_CdShareJson{.id = "PWCD-0003_0", .title = "t", .song = "s"},
          S_CdShareJson{.id = "../x-1_1", .title = "t", .song = "s"},
          S_CdShareJson{.id = "PWCD-0003_1", .title = "t", .song = ""},
          S_CdShareJson{.id = "PWCD-0003_1", .title = std::string(81, 'a'), .song = "s"}}) {
        EXPECT_TRUE(share(wrong).refused(Error::Invalid)) << wrong.id;
    }
    EXPECT_EQ(server.snapshot(), before);
}

TEST(MusicShares, ShowInTheFriendsNewsForAWeek) {
    namespace clock = platform::clock;
    clock::freeze(clock::parse("2026-12-01 12:00:00").value());
    support::TestServer server;
    auto user = support::TestUser::registered(server, "ひかり");
    auto pal = support::TestUser::registered(server, "みなと");
    auto stranger = support::TestUser::registered(server, "なぎ");
    server.transact([&](Context& context) { friendships::make(context, user.id, pal.id); });
    const auto news = [](support::TestUser& reader) {
        return reader.post("home").get<std::vector<std::string>>("news");
    };
    const std::string line = "フレンドのひかりさんが「とびきり・ステージ」（マシュマロ・ムーン）をシェアしました。";

    ASSERT_TRUE(
        user.post("cdshop", platform::json::write(S_CdShareJson{
                                .id = "PWCD-0003_2", .title = "マシュマロ・ムーン", .song = "とびきり・ステージ"}))
            .ok());
    EXPECT_THAT(news(pal), testing::Contains(line));
    EXPECT_THAT(news(stranger), testing::Not(testing::Contains(line)));
    EXPECT_THAT(news(user), testing::Not(testing::Contains(line))) << "not one's own";

    clock::freeze(clock::parse("2026-12-08 12:00:01").value());
    EXPECT_THAT(news(pal), testing::Not(testing::Contains(line)));
    clock::setSource({});
}

}  // namespace
}  // namespace server
