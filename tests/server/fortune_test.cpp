#include <gmock/gmock.h>

#include "common/fortune.h"
#include "server/core/users.h"
#include "tests/support/test_server.h"

namespace server {
namespace {

using namespace common::fortune;

struct Fortune : testing::Test {
    ~Fortune() override { platform::clock::setSource({}); }
};

TEST_F(Fortune, IsDrawnOncePerUserAndDayAndPaysItsCoinOnce) {
    support::TestServer server;
    auto user = support::TestUser::registered(server);
    auto other = support::TestUser::registered(server, "べつの人");
    const auto coins = [&] { return user.post("home").get<int>("coin"); };
    const auto start = platform::clock::parse("2026-03-01 09:00:00").value();

    int paidDays = 0, ownMonthDays = 0;
    for (int day = 0; day < 40; ++day) {
        platform::clock::freeze(start + std::chrono::hours(24 * day));
        int birthdayMonth = 0;
        server.transact([&](Context& context) { birthdayMonth = users::profile(context, user.id).birthdayMonth; });
        const int before = coins();
        const auto first = user.post("oracle").as<LuckyUnlucky>();
        EXPECT_TRUE(first.todayFirst);
        const int lucky = std::stoi(first.divination.lucky), unlucky = std::stoi(first.divination.unlucky);
        EXPECT_TRUE(lucky >= 1 && lucky <= 12 && unlucky >= 1 && unlucky <= 12 && lucky != unlucky);
        if (lucky == birthdayMonth) {
            EXPECT_TRUE(first.luckyCoin) << "a lucky month that is the user's own brings the coin";
            ++ownMonthDays;
        }
        paidDays += first.luckyCoin;
        EXPECT_EQ(coins(), before + (first.luckyCoin ? kLuckyCoinValue : 0));

        platform::clock::freeze(start + std::chrono::hours(24 * day + 14));
        const auto again = user.post("oracle").as<LuckyUnlucky>();
        EXPECT_FALSE(again.todayFirst);
        EXPECT_FALSE(again.luckyCoin);
        EXPECT_EQ(again.divination.lucky, first.divination.lucky);
        EXPECT_EQ(again.divination.unlucky, first.divination.unlucky);
        EXPECT_EQ(coins(), before + (first.luckyCoin ? kLuckyCoinValue : 0));
    }
    EXPECT_GT(paidDays, ownMonthDays) << "some days bring a coin by chance";
    EXPECT_LT(paidDays, 40);
    EXPECT_TRUE(other.post("oracle").as<LuckyUnlucky>().todayFirst) << "each user has a draw of their own";
}

}  // namespace
}  // namespace server
