/*
 * Asks the server for months as a client does and checks the grids that come back: their shape,
 * holidays, events and the user's memos. A month comes as rows of seven cells from Sunday, with
 * day 0 in the cells outside it, and daysOf reduces it to plain numbers. Memos are saved by one
 * request and read back through the month, and each test has its own server and users.
 */
#include <gmock/gmock.h>
#include <set>

#include "common/calendar.h"
#include "tests/support/test_server.h"

namespace server {
namespace {

using namespace common::calendar;

// For months that the server accepts: a refusal fails the test here. A year and month of 0 ask for
// the current month.
GetCalender monthOf(support::TestUser& user, int year, int month) {
    const auto reply = user.post("calender", platform::json::write(CalendarDate{year, month}));
    EXPECT_TRUE(reply.ok()) << reply.text;
    return reply.as<GetCalender>();
}

/// The days of the rows, 0 for a blank.
std::vector<std::vector<int>> daysOf(GetCalender grid) {
    std::vector<std::vector<int>> rows;
    // kWeeks holds pointers to members, so grid.*week is one row.
    for (const auto week : kWeeks) {
        // A month of five rows leaves the sixth empty. It is skipped, so the size of the result is
        // the number of rows used.
        if ((grid.*week).empty()) continue;
        auto& row = rows.emplace_back();
        for (const DateData& cell : grid.*week) row.push_back(cell.day);
    }
    return rows;
}

TEST(Calendar, LaysMonthsOutFromSundayInFiveOrSixRows) {
    support::TestServer server;
    auto user = support::TestUser::registered(server);
    // February 2026 begins on a Sunday and fills four rows; a blank fifth keeps the grid's shape.
    const GetCalender february = monthOf(user, 2026, 2);
    EXPECT_EQ(february.weekCount, 5);
    const auto rows = daysOf(february);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_THAT(rows[0], testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(rows[3], testing::ElementsAre(22, 23, 24, 25, 26, 27, 28));
    EXPECT_THAT(rows[4], testing::Each(0));
    // The first cell is 1 February: it has an event under SHOP, and a category without one is an
    // empty list.
    EXPECT_TRUE(february.week1[0].official.BIRTHDAY.empty() && !february.week1[0].official.SHOP.empty());

    // May 2026 begins on a Friday and needs six.
    const GetCalender may = monthOf(user, 2026, 5);
    EXPECT_EQ(may.weekCount, 6);
    // Five blanks and 31 days make 36 cells, one more than five rows hold, so the 31st opens a
    // sixth.
    EXPECT_THAT(daysOf(may)[0], testing::ElementsAre(0, 0, 0, 0, 0, 1, 2));
    EXPECT_THAT(daysOf(may)[5], testing::ElementsAre(31, 0, 0, 0, 0, 0, 0));
    std::vector<int> holidays;
    for (const auto week : kWeeks) {
        for (const DateData& cell : may.*week) {
            if (cell.holiday) holidays.push_back(cell.day);
        }
    }
    // The 3rd to the 5th are fixed holidays in Japan. As the 3rd is a Sunday in 2026, the 6th is
    // taken off in its place.
    EXPECT_THAT(holidays, testing::ElementsAre(3, 4, 5, 6));

    // Nothing asked is the server's month.
    const auto today = platform::clock::local();
    EXPECT_EQ(daysOf(monthOf(user, 0, 0)), daysOf(monthOf(user, today.year, today.month)));
}

TEST(Calendar, HasEventsInEveryReachableMonthAndEveryCategoryInAYear) {
    support::TestServer server;
    auto user = support::TestUser::registered(server);
    std::set<int> categories;
    for (int step = -11; step <= 35; ++step) {
        // Counts months from year 0 with January as 0, so that dividing by 12 gives the year even
        // for negative steps. Step 0 is May 2024, -11 is June 2023 and 35 is April 2027.
        const int index = 2024 * 12 + 4 + step;
        const GetCalender grid = monthOf(user, index / 12, index % 12 + 1);
        int events = 0;
        for (const auto week : kWeeks) {
            for (const DateData& cell : grid.*week) {
                for (int category = 0; category < 12; ++category) {
                    const auto& texts = cell.official.*kCategories[category];
                    events += static_cast<int>(texts.size());
                    // Events are counted in all these months, but the categories must be complete
                    // within the twelve from May 2024 to April 2025.
                    if (!texts.empty() && step >= 0 && step < 12) categories.insert(category);
                    // A blank belongs to no day of the month and must not carry events.
                    if (cell.day == 0) {
                        EXPECT_TRUE(texts.empty());
                    }
                }
            }
        }
        EXPECT_GE(events, 10) << index / 12 << "-" << index % 12 + 1;
    }
    EXPECT_EQ(categories.size(), 12u);
}

TEST(Calendar, KeepsEachUsersMemosToThemselves) {
    support::TestServer server;
    auto user = support::TestUser::registered(server);
    auto other = support::TestUser::registered(server, "べつの人");
    // Good only for 20 to 26 September 2026, the days of that row; the 22nd is at index 2.
    const auto memoOn = [](support::TestUser& who, int day) {
        return monthOf(who, 2026, 9).week4[day - 20].memo;  // The fourth row runs from the 20th.
    };
    const auto save = [&](support::TestUser& who, const Schedule& memo) {
        return who.post("schedule", platform::json::write(memo));
    };

    // A line break in a memo is kept, while the control character \x01 is refused below.
    EXPECT_TRUE(save(user, {"ライブ\n楽しみ", 2026, 9, 22}).ok());
    // The same day as the first user's memo, so memos kept by date alone would overwrite each
    // other.
    EXPECT_TRUE(save(other, {"別の予定", 2026, 9, 22}).ok());
    EXPECT_EQ(memoOn(user, 22), "ライブ\n楽しみ");
    EXPECT_EQ(memoOn(other, 22), "別の予定");
    EXPECT_EQ(memoOn(user, 23), "");
    EXPECT_TRUE(monthOf(user, 2026, 10).week4[0].memo.empty());

    // An empty text clears the memo, and only that of the user who sends it.
    EXPECT_TRUE(save(user, {"", 2026, 9, 22}).ok());
    EXPECT_EQ(memoOn(user, 22), "");
    EXPECT_EQ(memoOn(other, 22), "別の予定");

    // Taken after the valid saves, so that it shows whether a refused request has stored anything.
    const std::string before = server.snapshot();
    // 2026 has no 29 February, there is no month 13 and no day 0, and the fourth memo is one past
    // the allowed length.
    for (const Schedule& wrong :
         {Schedule{"x", 2026, 2, 29}, Schedule{"x", 2026, 13, 1}, Schedule{"x", 2026, 1, 0},
          Schedule{std::string(kMemoLength + 1, 'a'), 2026, 1, 1}, Schedule{"\x01", 2026, 1, 1}}) {
        EXPECT_TRUE(save(user, wrong).refused(Error::Invalid)) << wrong.memo;
    }
    // A month of 0 is accepted only when the year is 0 too.
    EXPECT_TRUE(user.post("calender", R"({"year":2026,"month":0})").refused(Error::Invalid));
    EXPECT_EQ(server.snapshot(), before);
}

}  // namespace
}  // namespace server
