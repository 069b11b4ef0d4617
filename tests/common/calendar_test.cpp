#include "common/calendar.h"

#include <gmock/gmock.h>

namespace common::calendar {
namespace {

using Day = std::pair<int, int>;

std::vector<Day> holidaysOf(int year) {
    std::vector<Day> days;
    for (int month = 1; month <= 12; ++month) {
        for (const Holiday& holiday : holidays(year, month)) days.emplace_back(month, holiday.day);
    }
    return days;
}

TEST(Holidays, AreThosePublishedFor2026And2027) {
    // As the Cabinet Office lists them, substitute days and the day between two holidays included.
    EXPECT_THAT(holidaysOf(2026),
                testing::ElementsAre(Day{1, 1}, Day{1, 12}, Day{2, 11}, Day{2, 23}, Day{3, 20}, Day{4, 29}, Day{5, 3},
                                     Day{5, 4}, Day{5, 5}, Day{5, 6}, Day{7, 20}, Day{8, 11}, Day{9, 21}, Day{9, 22},
                                     Day{9, 23}, Day{10, 12}, Day{11, 3}, Day{11, 23}));
    EXPECT_THAT(holidaysOf(2027),
                testing::ElementsAre(Day{1, 1}, Day{1, 11}, Day{2, 11}, Day{2, 23}, Day{3, 21}, Day{3, 22}, Day{4, 29},
                                     Day{5, 3}, Day{5, 4}, Day{5, 5}, Day{7, 19}, Day{8, 11}, Day{9, 20}, Day{9, 23},
                                     Day{10, 11}, Day{11, 3}, Day{11, 23}));
}

TEST(Holidays, AreNamedAndFollowTheLawOfTheirYear) {
    const auto may2026 = holidays(2026, 5);
    ASSERT_EQ(may2026.size(), 4u);
    EXPECT_EQ(may2026[3].name, "振替休日");
    EXPECT_EQ(holidays(2026, 9)[1].name, "国民の休日");
    // The Games of 2021 moved the summer's holidays, and a mountain day on a Sunday gave the Monday.
    EXPECT_THAT(holidaysOf(2021), testing::IsSupersetOf({Day{7, 22}, Day{7, 23}, Day{8, 8}, Day{8, 9}}));
    EXPECT_THAT(holidaysOf(2021), testing::Not(testing::Contains(Day{8, 11})));
    // A substitute day that falls after the holidays of the first days of May: 2025's fell on the 6th.
    EXPECT_THAT(holidaysOf(2025), testing::Contains(Day{5, 6}));
    EXPECT_TRUE(holidays(2019, 5).empty());
    EXPECT_TRUE(holidays(2100, 1).empty());
}

}  // namespace
}  // namespace common::calendar
