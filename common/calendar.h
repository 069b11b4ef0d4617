#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

/// What the calendar screen and the server say to each other, and the public holidays that the server marks.
namespace common::calendar {

/// The body of "calender". 0 and 0 ask for the server's current month.
struct CalendarDate {
    int year = 0;
    int month = 0;
    RECORD(year, month)
};

/// The official events of a day, one display text each, by category.
struct Official {
    std::vector<std::string> BIRTHDAY, CD, BD_DVD, book, RADIO, COLLABO, EVENT, GAME, SHOP, TV, GOODS, TICKET;
    RECORD(BIRTHDAY, CD, BD_DVD, book, RADIO, COLLABO, EVENT, GAME, SHOP, TV, GOODS, TICKET)
};

/// The twelve lists of `Official` in their order.
inline constexpr std::vector<std::string> Official::*kCategories[] = {
    &Official::BIRTHDAY, &Official::CD,   &Official::BD_DVD, &Official::book, &Official::RADIO, &Official::COLLABO,
    &Official::EVENT,    &Official::GAME, &Official::SHOP,   &Official::TV,   &Official::GOODS, &Official::TICKET};

/// One cell of the grid.
struct DateData {
    /// 0 for a cell outside the month.
    int day = 0;
    std::string memo;
    Official official;
    bool holiday = false;
    RECORD(day, memo, official, holiday)
};

/// The reply of "calender": rows from the top, seven cells each, from Sunday.
struct GetCalender {
    std::vector<DateData> week1, week2, week3, week4, week5, week6;
    int weekCount = 0;
    RECORD(week1, week2, week3, week4, week5, week6, weekCount)
};

/// The rows of `GetCalender` from the top.
inline constexpr std::vector<DateData> GetCalender::*kWeeks[] = {&GetCalender::week1, &GetCalender::week2,
                                                                 &GetCalender::week3, &GetCalender::week4,
                                                                 &GetCalender::week5, &GetCalender::week6};

/// The body of "schedule": an empty memo removes the day's.
struct Schedule {
    std::string memo;
    int year = 0;
    int month = 0;
    int date = 0;
    RECORD(memo, year, month, date)
};

/// The longest memo, in UTF-16 units.
inline constexpr int kMemoLength = 60;

/// The years whose holidays the rules below know: from the first whole year of the holiday law to the last for which
/// the equinoxes are reckoned.
inline constexpr int kFirstYear = 1949;
inline constexpr int kLastYear = 2150;

/// Japan's public holidays of a month, by rule: the fixed days, the Mondays, both equinoxes, the substitute day after
/// a holiday on a Sunday, and a day that lies between two holidays. Each entry is the day of the month and its name.
struct Holiday {
    int day;
    std::string name;
};
std::vector<Holiday> holidays(int year, int month);

}  // namespace common::calendar
