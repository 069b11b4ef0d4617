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

// The equinoxes as the observatory reckons them: the day of the month in March and in September. The constants move
// with the turn of the century, and the leap years' correction counts from 1983 before 1980.
int equinox(int year, double before1980, double until2099, double after2099) {
    const double base = year < 1980 ? before1980 : year <= 2099 ? until2099 : after2099;
    const int leaps = year < 1980 ? (year - 1983) / 4 : (year - 1980) / 4;  // truncated toward zero
    return static_cast<int>(base + 0.242194 * (year - 1980)) - leaps;
}
int vernalEquinox(int year) { return equinox(year, 20.8357, 20.8431, 21.8510); }
int autumnalEquinox(int year) { return equinox(year, 23.2588, 23.2488, 24.2488); }

/// The holidays that the law names in a year, without those that follow from them. Keyed by month and day.
std::map<std::pair<int, int>, std::string> namedHolidays(int year) {
    std::map<std::pair<int, int>, std::string> days{
        {{1, 1}, "元日"},           {{3, vernalEquinox(year)}, "春分の日"},   {{5, 3}, "憲法記念日"},
        {{5, 5}, "こどもの日"},     {{9, autumnalEquinox(year)}, "秋分の日"}, {{11, 3}, "文化の日"},
        {{11, 23}, "勤労感謝の日"},
    };
    const auto add = [&](int month, int day, const char* name) { days.insert({{month, day}, name}); };
    add(1, year < 2000 ? 15 : monday(year, 1, 2), "成人の日");
    if (year >= 1967) add(2, 11, "建国記念の日");
    if (year <= 1988) add(4, 29, "天皇誕生日");
    if (year >= 1989 && year <= 2018) add(12, 23, "天皇誕生日");
    if (year >= 2020) add(2, 23, "天皇誕生日");
    if (year >= 1989 && year <= 2006) add(4, 29, "みどりの日");
    if (year >= 2007) add(4, 29, "昭和の日"), add(5, 4, "みどりの日");
    if (year >= 1966) add(9, year < 2003 ? 15 : monday(year, 9, 3), "敬老の日");
    // The summer of the Games moved three of them.
    if (year == 2020) {
        add(7, 23, "海の日"), add(7, 24, "スポーツの日"), add(8, 10, "山の日");
    } else if (year == 2021) {
        add(7, 22, "海の日"), add(7, 23, "スポーツの日"), add(8, 8, "山の日");
    } else {
        if (year >= 1996) add(7, year < 2003 ? 20 : monday(year, 7, 3), "海の日");
        if (year >= 2016) add(8, 11, "山の日");
        if (year >= 1966) {
            add(10, year < 2000 ? 10 : monday(year, 10, 2), year < 2020 ? "体育の日" : "スポーツの日");
        }
    }
    // The days of the imperial ceremonies that a law of their own made holidays.
    static constexpr struct {
        int year, month, day;
        const char* name;
    } kCeremonies[] = {{1959, 4, 10, "皇太子明仁親王の結婚の儀"},
                       {1989, 2, 24, "昭和天皇の大喪の礼"},
                       {1990, 11, 12, "即位礼正殿の儀"},
                       {1993, 6, 9, "皇太子徳仁親王の結婚の儀"},
                       {2019, 5, 1, "天皇の即位の日"},
                       {2019, 10, 22, "即位礼正殿の儀"}};
    for (const auto& each : kCeremonies) {
        if (each.year == year) add(each.month, each.day, each.name);
    }
    return days;
}

/// Since 12 April 1973 a holiday on a Sunday gives a day off; until 2006 that was the Monday alone, and from 2007 it is
/// the first day after it that is no holiday.
constexpr int kSubstitutesFrom = 19730412;
constexpr int kLaterSubstitutesFrom = 2007;
/// Since 27 December 1985 a day between two holidays is one too.
constexpr int kBetweenFrom = 1986;

int dateNumber(const platform::clock::LocalTime& date) { return date.year * 10000 + date.month * 100 + date.day; }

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
        for (int back = 1; back == 1 || year >= kLaterSubstitutesFrom; ++back) {
            const auto before = platform::clock::local(platform::clock::toTime({year, month, day - back, 12}));
            if (!isNamed(before.month, before.day) || before.year != year) break;
            if (before.weekday == 0) {
                substitute = dateNumber(before) >= kSubstitutesFrom;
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
        if (year >= kBetweenFrom && date.weekday != 0 && isNamed(previous.month, previous.day) &&
            isNamed(next.month, next.day)) {
            found.push_back({day, "国民の休日"});
        }
    }
    return found;
}

}  // namespace common::calendar
