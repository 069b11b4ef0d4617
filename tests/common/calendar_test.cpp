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
    EXPECT_TRUE(holidays(1948, 11).empty());
    EXPECT_TRUE(holidays(2151, 1).empty());
}

TEST(Holidays, FollowTheLawsOfEarlierYears) {
    // The year of the new era, with its ceremonies and the days between them.
    EXPECT_THAT(
        holidaysOf(2019),
        testing::ElementsAre(Day{1, 1}, Day{1, 14}, Day{2, 11}, Day{3, 21}, Day{4, 29}, Day{4, 30}, Day{5, 1},
                             Day{5, 2}, Day{5, 3}, Day{5, 4}, Day{5, 5}, Day{5, 6}, Day{7, 15}, Day{8, 11}, Day{8, 12},
                             Day{9, 16}, Day{9, 23}, Day{10, 14}, Day{10, 22}, Day{11, 3}, Day{11, 4}, Day{11, 23}));
    // The last year of the earlier substitute rule: the emperor's birthday in December, greenery day in April.
    EXPECT_THAT(holidaysOf(2006),
                testing::ElementsAre(Day{1, 1}, Day{1, 2}, Day{1, 9}, Day{2, 11}, Day{3, 21}, Day{4, 29}, Day{5, 3},
                                     Day{5, 4}, Day{5, 5}, Day{7, 17}, Day{9, 18}, Day{9, 23}, Day{10, 9}, Day{11, 3},
                                     Day{11, 23}, Day{12, 23}));
    // Until 2006 only the Monday after a Sunday holiday was free; from 2007 the first day that is no holiday is.
    EXPECT_THAT(holidaysOf(1998), testing::Not(testing::Contains(Day{5, 6})));
    EXPECT_THAT(holidaysOf(2008), testing::Contains(Day{5, 6}));
    // Substitute days began in April 1973; days between two holidays with the law of December 1985.
    EXPECT_THAT(holidaysOf(1973),
                testing::AllOf(testing::Contains(Day{4, 30}), testing::Not(testing::Contains(Day{2, 12}))));
    EXPECT_THAT(holidaysOf(1985), testing::Not(testing::Contains(Day{5, 4})));
    EXPECT_THAT(holidaysOf(1988), testing::Contains(Day{5, 4}));
    // Fixed days before the Mondays, and the days that came later.
    EXPECT_THAT(holidaysOf(1999), testing::IsSupersetOf({Day{1, 15}, Day{9, 15}, Day{10, 10}, Day{7, 20}}));
    EXPECT_THAT(holidaysOf(1965),
                testing::AllOf(testing::Not(testing::Contains(Day{9, 15})), testing::Not(testing::Contains(Day{2, 11})),
                               testing::Contains(Day{4, 29})));
    EXPECT_THAT(holidaysOf(1989), testing::IsSupersetOf({Day{2, 24}, Day{4, 29}, Day{12, 23}}));
    EXPECT_THAT(holidaysOf(1959), testing::Contains(Day{4, 10}));
    // Equinoxes of either reckoning.
    EXPECT_THAT(holidaysOf(1960), testing::Contains(Day{3, 20}));
    EXPECT_THAT(holidaysOf(1979), testing::Contains(Day{9, 24}));
    EXPECT_THAT(holidaysOf(2012), testing::Contains(Day{9, 22}));
}

}  // namespace
}  // namespace common::calendar
