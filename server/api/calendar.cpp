// The calendar: a month laid out in weeks from Sunday, with Japan's public holidays, the official events of each day
// and the user's own memos.

#include <fmt/format.h>

#include "common/calendar.h"
#include "common/roster.h"
#include "server/core/features.h"

namespace server::calendar {
namespace {

using namespace common::calendar;
using platform::clock::LocalTime;

constexpr Sql kSchema = R"(
    CREATE TABLE calendar_memos (
        user_id INTEGER NOT NULL REFERENCES users,
        day TEXT NOT NULL,
        memo TEXT NOT NULL,
        PRIMARY KEY (user_id, day)
    ))";

/// How an event comes round: on a fixed day, or on the nth of a weekday (a negative nth counts from the month's end).
struct Rule {
    std::vector<std::string> Official::*category;
    int day = 0;
    int weekday = -1;
    int nth = 0;
    /// The months in which it falls, as bits from January; all of them by default.
    int months = 0xfff;
    /// "{unit}" takes the name of a unit that changes from month to month, and "{n}" the count of the month since the
    /// agency began.
    const char* text;
};

constexpr int kQuarterly = 0b001001001001;  // January, April, July, October

// clang-format off
const Rule kRules[] = {
    {.category = &Official::CD, .weekday = 3, .nth = 2, .months = kQuarterly, .text = "【CD】{unit} 第{n}弾シングル 発売日"},
    {.category = &Official::CD, .weekday = 3, .nth = -1, .months = 0b100010001000, .text = "【CD】{unit} ミニアルバム 発売日"},
    {.category = &Official::BD_DVD, .weekday = 3, .nth = 4, .months = 0b010101010101, .text = "【BD・DVD】{unit} ライブ映像 発売日"},
    {.category = &Official::book, .day = 25, .text = "【書籍】月刊ペロランマガジン Vol.{n} 発売"},
    {.category = &Official::RADIO, .weekday = 5, .nth = 1, .text = "【ラジオ】ペロラン放送局 {unit}回"},
    {.category = &Official::RADIO, .weekday = 5, .nth = 3, .text = "【ラジオ】ペロラン放送局 おたより特集"},
    {.category = &Official::COLLABO, .day = 1, .months = 0b010010010010, .text = "【コラボ】{unit} コラボカフェ 開始"},
    {.category = &Official::EVENT, .weekday = 0, .nth = 2, .text = "【イベント】{unit} ファンミーティング"},
    {.category = &Official::EVENT, .day = 20, .months = 0b100000100000, .text = "【イベント】ペロランフェス {unit}も出演"},
    {.category = &Official::GAME, .day = 15, .text = "【ゲーム】パズル 月替わりイベント 開始"},
    {.category = &Official::SHOP, .day = 1, .text = "【ショップ】オフィシャルショップ 新商品入荷"},
    {.category = &Official::TV, .weekday = 6, .nth = 2, .text = "【テレビ】ペロランTV {unit}出演"},
    {.category = &Official::TV, .weekday = 6, .nth = 4, .text = "【テレビ】ペロランTV スペシャル"},
    {.category = &Official::GOODS, .weekday = 5, .nth = -1, .text = "【グッズ】{unit} 新グッズ 受注開始"},
    {.category = &Official::TICKET, .day = 10, .text = "【チケット】{unit} 公演 先行受付開始"},
};
// clang-format on

/// Months since the agency's first month, the first being 1.
int monthsRunning(int year, int month) { return (year - 2018) * 12 + month; }

bool falls(const Rule& rule, int year, int month, int day) {
    if (!(rule.months >> (month - 1) & 1)) return false;
    if (rule.day) return rule.day == day;
    const LocalTime date = platform::clock::local(platform::clock::toTime({year, month, day, 12}));
    if (date.weekday != rule.weekday) return false;
    if (rule.nth > 0) return (day - 1) / 7 + 1 == rule.nth;
    return (platform::clock::daysInMonth(year, month) - day) / 7 + 1 == -rule.nth;
}

Official officialOf(int year, int month, int day) {
    Official official;
    for (const common::Talent& talent : common::talents()) {
        if (talent.birthday.month == month && talent.birthday.day == day) {
            official.BIRTHDAY.push_back(
                fmt::format("【誕生日】{}（{}）のお誕生日", talent.name, talent.unit->displayName));
        }
    }
    const auto units = common::units();
    const int running = monthsRunning(year, month);
    for (std::size_t i = 0; i < std::size(kRules); ++i) {
        const Rule& rule = kRules[i];
        if (!falls(rule, year, month, day)) continue;
        const auto& unit = units[(running + i) % units.size()];
        (official.*rule.category)
            .push_back(fmt::format(fmt::runtime(rule.text), fmt::arg("unit", unit.displayName),
                                   fmt::arg("n", std::max(1, running))));
    }
    return official;
}

std::string dayKey(int year, int month, int day) { return fmt::format("{:04}-{:02}-{:02}", year, month, day); }

GetCalender calender(Call& call, const CalendarDate& body) {
    int year = body.year, month = body.month;
    if (year == 0 && month == 0) {
        const LocalTime today = platform::clock::local(call.now);
        year = today.year;
        month = today.month;
    }
    inRange(year, 1900, 2200);
    inRange(month, 1, 12);

    struct Memo {
        std::string day, memo;
        RECORD(day, memo)
    };
    const auto memos = call.db.all<Memo>("SELECT day, memo FROM calendar_memos WHERE user_id = ? AND day LIKE ?",
                                         call.user, fmt::format("{:04}-{:02}-%", year, month));
    std::vector<bool> holiday(32);
    for (const Holiday& each : holidays(year, month)) holiday[each.day] = true;

    GetCalender reply;
    const int length = platform::clock::daysInMonth(year, month);
    const int first = platform::clock::local(platform::clock::toTime({year, month, 1, 12})).weekday;
    // Five rows at least, so that the grid keeps its shape in a February that fills four.
    reply.weekCount = std::max(5, (first + length + 6) / 7);
    for (int row = 0; row < reply.weekCount; ++row) {
        auto& week = reply.*kWeeks[row];
        for (int column = 0; column < 7; ++column) {
            const int day = row * 7 + column - first + 1;
            DateData& cell = week.emplace_back();
            if (day < 1 || day > length) continue;
            cell.day = day;
            cell.holiday = holiday[day];
            cell.official = officialOf(year, month, day);
            for (const Memo& memo : memos) {
                if (memo.day == dayKey(year, month, day)) cell.memo = memo.memo;
            }
        }
    }
    return reply;
}

void schedule(Call& call, const Schedule& body) {
    inRange(body.year, 1900, 2200);
    inRange(body.month, 1, 12);
    inRange(body.date, 1, platform::clock::daysInMonth(body.year, body.month));
    require(isPlainText(body.memo, kMemoLength, "\n"), Error::Invalid,
            fmt::format("メモは{}文字までです。", kMemoLength));
    const std::string day = dayKey(body.year, body.month, body.date);
    if (body.memo.empty()) {
        call.db.run("DELETE FROM calendar_memos WHERE user_id = ? AND day = ?", call.user, day);
    } else {
        call.db.run("REPLACE INTO calendar_memos VALUES (?, ?, ?)", call.user, day, body.memo);
    }
}

}  // namespace

void install(Features& features) {
    features.migration("calendar-1", kSchema);
    features.request("calender", calender);
    features.request("schedule", schedule);
}

}  // namespace server::calendar
