#pragma once

#include "app/frame/events/velmor_behaviour.h"
#include "app/tools/tap_cell.h"
#include "common/calendar.h"
#include "engine/audio/audio.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace app {

using common::calendar::CalendarDate;
using common::calendar::DateData;
using common::calendar::GetCalender;
using common::calendar::Official;
using common::calendar::Schedule;

/// The ink of Sundays, which holidays share, and of Saturdays: for the weekdays' heads and the days' numbers alike.
inline constexpr Color kSunday = Color::hex(0xe8566f);
inline constexpr Color kSaturday = Color::hex(0x3d8fd6);

/// A day cell: raises "button_click" on itself when the finger goes down; nothing listens.
class Day_Button : public TapCell {
public:
    int day = 0;
    bool holiday = false;
    float _x = 0, _y = 0;

private:
    void onDestroy() override;
};

/// The official events of a cell; raises "button_click" on itself when the finger goes down.
class Official_Cal : public TapCell {
public:
    int day = 0;
    /// The day's event texts, joined.
    std::string off1_d;
    std::string official_d;
};

/// The memo of a cell, with its badge in the favourite talent's colour; raises "button_click" on itself when the
/// finger goes down.
class Memo_Cal : public TapCell {
public:
    std::string t_name;
    int day = 0;
    std::string memo_d;
    Ref<Object> me_bg;

private:
    void start() override;
};

/// The calendar: one month of official events and memos from the server, from 11 months back to 35 ahead.
///
/// Every "calender" reply replaces all cells. When a change of month fails, the title and the arrows go back to the
/// month that the grid shows, so that a memo is always saved to the day that was tapped.
class Calendar : public VelmorBehaviour {
public:
    static constexpr int kMonthsBack = 11;
    static constexpr int kMonthsAhead = 35;

    int iYear = 0, iMonth = 0, iDay = 0;
    std::vector<Ref<Object>> weeks;
    std::vector<std::string> official_list;

    Template weekObj5, weekObj6;
    Ref<Object> calender_view;
    Sprite ima_5w, ima_6w;
    Sprite i_1, i_2, i_3, i_4, i_5, i_6, i_7, i_8, i_9, i_10, i_11;
    Sprite gatu[12];
    Ref<Object> memoObj, memo_view, officialObj, official_view;
    Ref<Object> n_bt, b_bt;
    Ref<Scrollbar> myscroll;
    Ref<Image> haikei;
    Clip bgm_TopMenu;

    Calendar();

    void Next_Month() { moveMonth(1); }
    void Back_Month() { moveMonth(-1); }
    void BackButton() { DispatchEvent(VelmorEvent::TOP_MENU); }
    void Send_memo();
    void Can_memo();
    void Can_official();

    void Open_official(Object& cell, const std::string& eventName);
    void Open_memo(Object& cell, const std::string& eventName);
    void GetJson(const std::string& json);
    void Back_memo(const std::string& json);

    /// The title's colour for a month, as "#RRGGBB"; it also shows the month's background.
    std::string Color_get(int month);

    /// The first four UTF-16 units of a memo.
    static std::string preview(std::string_view memo);
    /// The texts of a day's events, each followed by a rule.
    static std::string joined(const Official& official);

private:
    void start() override;
    void onDestroy() override { DestroyListener(); }

    void moveMonth(int step);
    void showMonth();
    void request(CalendarDate date);
    void requestFailed();
    void buildCell(const DateData& date, int row, int column, int rows);
    void placeIcons(Object& cell, const Official& official);
    Sprite iconOf(int category) const;
    void showBadge(Object& cell, const std::string& memo);
    Routine scrollToTop();

    /// The month that the grid shows, and the one that was asked for.
    int gridYear_ = 0, gridMonth_ = 0;
    CalendarDate asked_;
    /// The device's month at the start.
    int currentYear_ = 0, currentMonth_ = 0;
};

void buildCalendar(Object& root);

}  // namespace app
