#include "common/calendar.h"

#include <algorithm>
#include <map>

#include "platform/clock.h"

namespace common::calendar {
namespace {

int weekday(int year, int month, int day) {
    return platform::clock::local(platform::clock::toTime({year, month, day, 12})).weekday;
}

/// The day of the month of its `nth` Monday.
int monday(int year, int month, int nth) {
    const int first = weekday(year, month, 1);
    return 1 + (8 - first) % 7 + 7 * (nth - 1);
}

// The equinoxes as the observatory reckons them for these years.
int vernalEquinox(int year) { return static_cast<int>(20.8431 + 0.242194 * (year - 1980)) - (year - 1980) / 4; }
int autumnalEquinox(int year) { return static_cast<int>(23.2488 + 0.242194 * (year - 1980)) - (year - 1980) / 4; }

/// The holidays that the law names, without those that follow from them. Keyed by month and day.
std::map<std::pair<int, int>, std::string> namedHolidays(int year) {
    std::map<std::pair<int, int>, std::string> days{
        {{1, 1}, "元日"},
        {{1, monday(year, 1, 2)}, "成人の日"},
        {{2, 11}, "建国記念の日"},
        {{2, 23}, "天皇誕生日"},
        {{3, vernalEquinox(year)}, "春分の日"},
        {{4, 29}, "昭和の日"},
        {{5, 3}, "憲法記念日"},
        {{5, 4}, "みどりの日"},
        {{5, 5}, "こどもの日"},
        {{9, monday(year, 9, 3)}, "敬老の日"},
        {{9, autumnalEquinox(year)}, "秋分の日"},
        {{11, 3}, "文化の日"},
        {{11, 23}, "勤労感謝の日"},
    };
    // The summer of the Games moved three of them.
    if (year == 2020) {
        days.insert({{{7, 23}, "海の日"}, {{7, 24}, "スポーツの日"}, {{8, 10}, "山の日"}});
    } else if (year == 2021) {
        days.insert({{{7, 22}, "海の日"}, {{7, 23}, "スポーツの日"}, {{8, 8}, "山の日"}});
    } else {
        days.insert(
            {{{7, monday(year, 7, 3)}, "海の日"}, {{8, 11}, "山の日"}, {{10, monday(year, 10, 2)}, "スポーツの日"}});
    }
    return days;
}

}  // namespace

std::vector<Holiday> holidays(int year, int month) {
    if (year < kFirstYear || year > kLastYear) return {};
    const auto named = namedHolidays(year);
    const auto isNamed = [&](int m, int d) { return named.contains({m, d}); };

    std::vector<Holiday> found;
    const int length = platform::clock::daysInMonth(year, month);
    for (int day = 1; day <= length; ++day) {
        if (auto it = named.find({month, day}); it != named.end()) {
            found.push_back({day, it->second});
            continue;
        }
        const platform::clock::LocalTime date = platform::clock::local(platform::clock::toTime({year, month, day, 12}));
        // A substitute for a holiday on a Sunday is the first day after it that is no holiday itself; it may also
        // fall in the next month, so walk back through the run of holidays before this day.
        bool substitute = false;
        for (int back = 1;; ++back) {
            const auto before = platform::clock::local(platform::clock::toTime({year, month, day - back, 12}));
            if (!isNamed(before.month, before.day) || before.year != year) break;
            if (before.weekday == 0) {
                substitute = true;
                break;
            }
        }
        if (substitute) {
            found.push_back({day, "振替休日"});
            continue;
        }
        // A weekday between two holidays is a holiday too.
        const auto previous = platform::clock::local(platform::clock::toTime({year, month, day - 1, 12}));
        const auto next = platform::clock::local(platform::clock::toTime({year, month, day + 1, 12}));
        if (date.weekday != 0 && isNamed(previous.month, previous.day) && isNamed(next.month, next.day)) {
            found.push_back({day, "国民の休日"});
        }
    }
    return found;
}

}  // namespace common::calendar
