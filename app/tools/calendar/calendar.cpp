/*
 * Shows a month as a grid of day cells and lets the user read the official entries and edit a
 * memo. start() and moveMonth() post a date, and GetJson replaces all cells with those of the
 * reply. Two months are kept apart: iYear and iMonth are the one asked for and titled, gridYear_
 * and gridMonth_ the one whose cells are on the screen, and a failed request sets the first pair
 * back to the second. Send_memo posts a memo, after which Back_memo updates the cell in place
 * without asking for the month again.
 */
#include "app/tools/calendar/calendar.h"

#include <fmt/format.h>

#include "app/backend/api/api.h"
#include "app/frame/components/tint.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/kit/dialog.h"
#include "app/frame/sound/sound_manager.h"
#include "app/frame/state/save_load_manager.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace app {
namespace {

constexpr std::string_view kCellTag = "Day_tag";
constexpr const char* kRule = "\n\r----------------------------------------------------\n\r";
constexpr std::string_view kRowPrefixes[] = {"w1_", "w2_", "w3_", "w4_", "w5_", "w6_"};
// The heights of the rows from the top down, 147 apart for six rows and 180 apart for five.
constexpr float kRowsY6[] = {375, 228, 81, -66, -213, -360};
constexpr float kRowsY5[] = {360, 180, 0, -180, -360};
constexpr Color kHolidayTint{1, 0, 0, 0.2f};
constexpr Color kBadgeTint{0, 0.8f, 1, 1};
constexpr Color kClear{1, 1, 1, 0};

/// A month's name as the Japanese calendar writes it.
std::string monthName(int month) { return fmt::format("{}月", month); }

// Expects "#" and hexadecimal digits, so "#915EA3" is read as 0x915EA3. std::stoul throws if no
// digit follows the first character.
Color htmlColor(std::string_view text) {
    return Color::hex(static_cast<std::uint32_t>(std::stoul(std::string(text.substr(1)), nullptr, 16)));
}

}  // namespace

void Day_Button::onDestroy() {
    day = 0;
    holiday = false;
    TapCell::onDestroy();
}

void Memo_Cal::start() {
    UIHue::addHomeColor(*me_bg);
    TapCell::start();
}

Calendar::Calendar()
    : official_list{"BIRTHDAY", "CD",   "BD_DVD", "book", "RADIO", "COLLABO",
                    "EVENT",    "GAME", "SHOP",   "TV",   "GOODS", "TICKET"} {}

void Calendar::start() {
    SoundManager::Instance().bgmKeep(SoundManager::TOP_MENU, bgm_TopMenu);
    const auto today = clock::local();
    iYear = currentYear_ = gridYear_ = today.year;
    iMonth = currentMonth_ = gridMonth_ = today.month;
    showMonth();
    // Zeros stand for no particular month; GetJson then leaves the grid's date at today's, set
    // above.
    request({0, 0});
}

// Also changes the backdrop to the month's picture, if there is one to change. A month outside 1
// to 12 is treated as December.
std::string Calendar::Color_get(int month) {
    static constexpr const char* kColors[] = {"#915EA3", "#F36CB6", "#8EA531", "#E88B2F", "#63B4F6", "#26AE9B",
                                              "#4988B8", "#D44C6A", "#C9AE32", "#917247", "#9DA1A4", "#C4972F"};
    const int index = month >= 1 && month <= 12 ? month - 1 : 11;
    if (haikei) haikei->sprite = gatu[index];
    return kColors[index];
}

void Calendar::showMonth() {
    auto& title = Object::find("month_Text")->get<Text>();
    title.text = fmt::format("{0} {2}", iYear, iMonth, monthName(iMonth));
    title.color = htmlColor(Color_get(iMonth));
    // The distance from today's month in months: from January back to November of the year before
    // is 12 * -1 + (11 - 1) = -2. Each arrow disappears when its limit is reached.
    const int away = 12 * (iYear - currentYear_) + (iMonth - currentMonth_);
    b_bt->setActive(away > -kMonthsBack);
    n_bt->setActive(away < kMonthsAhead);
}

// Meant for steps of 1 and -1: past either end the month is set to 1 or 12, whatever the
// overshoot, and the year moves by one.
void Calendar::moveMonth(int step) {
    iMonth += step;
    if (iMonth > 12) iMonth = 1, ++iYear;
    if (iMonth < 1) iMonth = 12, --iYear;
    showMonth();
    request({iYear, iMonth});
}

void Calendar::request(CalendarDate date) {
    // Kept because GetJson receives only the reply's text and takes the grid's new date from here.
    asked_ = date;
    api::post("calender", date, {this, &Calendar::GetJson}, {this, &Calendar::requestFailed});
}

void Calendar::requestFailed() {
    // The grid still shows the month before; the title, the arrows and the memo's date go back to it.
    iYear = gridYear_;
    iMonth = gridMonth_;
    showMonth();
}

void Calendar::GetJson(const std::string& json) {
    const auto reply = json::tryRead<GetCalender>(json);
    // A reply that can't be read counts as a failed request, and the old cells stay, as nothing
    // has been destroyed yet.
    if (!reply) return requestFailed();
    if (asked_.year != 0) {
        gridYear_ = asked_.year;
        gridMonth_ = asked_.month;
    }
    // Hidden cells too, which a search over the scene would pass over.
    for (Object* cell : calender_view->children()) {
        if (cell->tag == kCellTag) cell->destroy();
    }

    auto& view = calender_view->get<Image>();
    if (reply->weekCount == 6) view.sprite = ima_6w;
    if (reply->weekCount == 5) view.sprite = ima_5w;
    // Any other count of rows shows those that there are, laid out as in a month of six.
    const int layout = reply->weekCount == 5 ? 5 : 6;
    // The limits keep a reply with too many weeks or days inside the six row names and the seven
    // columns.
    for (int row = 1; row <= std::min(reply->weekCount, 6); ++row) {
        const auto& week = (*reply).*common::calendar::kWeeks[row - 1];
        for (int column = 0; column < static_cast<int>(week.size()) && column < 7; ++column) {
            buildCell(week[column], row, column, layout);
        }
        weeks.clear();
    }

    DispatchEvent(VelmorEvent::SCENE_READY);
    PopUpManager::Instance().PopUpTutorialOnce("H2", SaveLoadManager::Instance().Tutorial_h2);
}

// `row` counts from 1 and `column` from 0, Sunday. `rows` is 5 only if the reply has five weeks,
// so a sixth row never reads past the five heights of kRowsY5.
void Calendar::buildCell(const DateData& date, int row, int column, int rows) {
    const Template& shape = rows == 6 || row == 6 ? weekObj6 : weekObj5;
    Object& cell = shape.instantiate(&*calender_view);
    // The name is the cell's place, such as "w2_3" for the second row's fourth column. Open_memo
    // notes it, and Back_memo finds the cell by it.
    cell.name = fmt::format("{}{}", kRowPrefixes[row - 1], column);
    weeks.push_back(cell);

    auto& button = cell.get<Day_Button>();
    auto& official = cell.child("official").get<Official_Cal>();
    auto& memo = cell.child("memo").get<Memo_Cal>();
    official.day = memo.day = button.day = date.day;
    memo.memo_d = date.memo;
    memo.t_name = cell.name;
    button.holiday = date.holiday;
    // Centres seven columns 95 apart: column 0 lies at -285, column 3 at 0 and column 6 at 285.
    button._x = column * 95.f - 285;
    button._y = (rows == 6 ? kRowsY6 : kRowsY5)[row - 1];
    cell.setLocalPosition({button._x, button._y, 0});
    cell.localScale = Vec3(1);
    cell.tag = kCellTag;
    // A place without a day is never shown, but it already has its tag, so that GetJson removes it
    // with the rest.
    if (date.day < 1) return;

    official.off1_d = joined(date.official);
    auto& number = cell.child("day").get<Text>();
    number.text = std::to_string(date.day);
    // A holiday takes Sunday's colour on any weekday, so a Saturday that is a holiday isn't drawn
    // in Saturday's.
    if (date.holiday || column == 0) number.color = kSunday;
    if (!date.holiday && column == 6) number.color = kSaturday;
    cell.setActive(true);
    if (date.holiday) cell.get<Image>().color = kHolidayTint;
    if (!official.off1_d.empty()) {
        placeIcons(cell, date.official);
        official.AddEventListener(VelmorEvent::BUTTON_CLICK, {this, &Calendar::Open_official});
    }
    if (!date.memo.empty()) showBadge(cell, date.memo);
    memo.AddEventListener(VelmorEvent::BUTTON_CLICK, {this, &Calendar::Open_memo});
}

// Joins the lines in the order of kCategories, each followed by a rule, the last one too. No
// entries give an empty text, by which buildCell knows that there is nothing to open.
std::string Calendar::joined(const Official& official) {
    std::string text;
    for (const auto category : common::calendar::kCategories) {
        for (const std::string& line : official.*category) text += line + kRule;
    }
    return text;
}

Sprite Calendar::iconOf(int category) const {
    // One entry for each of the twelve categories that placeIcons goes through; the last shares
    // its icon with the seventh.
    const Sprite icons[] = {i_1, i_2, i_3, i_4, i_5, i_6, i_7, i_8, i_9, i_10, i_11, i_7};
    return icons[category];
}

// The first two categories with entries get the left and the right icon, and a third only adds a
// plus: the 14th with four such categories shows two icons and "14 +". It appends to the day's
// number, which therefore has to be written before.
void Calendar::placeIcons(Object& cell, const Official& official) {
    int shown = 0;
    for (int category = 0; category < 12 && shown < 3; ++category) {
        if ((official.*common::calendar::kCategories[category]).empty()) continue;
        if (shown < 2) {
            auto& image = cell.child(shown == 0 ? "official/L_ima" : "official/R_ima").get<Image>();
            image.sprite = iconOf(category);
            image.color = Color::white();
        } else {
            cell.child("day").get<Text>().text += " +";
        }
        ++shown;
    }
}

std::string Calendar::preview(std::string_view memo) { return text::truncateUtf16(memo, 4); }

// buildCell calls this only for a memo with text; the empty case is for Back_memo, when the user
// has cleared one.
void Calendar::showBadge(Object& cell, const std::string& memo) {
    auto& badge = cell.child("memo/memo_bg").get<Image>();
    auto& previewText = cell.child("memo/memo_bg/m_Text").get<Text>();
    if (memo.empty()) {
        badge.sprite = {};
        badge.color = kClear;
        previewText.text.clear();
    } else {
        badge.color = kBadgeTint;
        previewText.text = preview(memo);
    }
}

void Calendar::Open_official(Object& cell, const std::string&) {
    const auto& official = cell.get<Official_Cal>();
    SoundEffecter::HeaderOpenButton();
    // Has to be active before the text is looked up, as Object::find passes over hidden objects.
    officialObj->setActive(true);
    kit::popIn(*official_view);
    official_view->child("official_day").get<Text>().text = fmt::format("{:02}月{:02}日", gridMonth_, official.day);
    if (!official.off1_d.empty()) Object::find("official_Text")->get<Text>().text = official.off1_d + "\r\n";
    startRoutine(scrollToTop());
}

Routine Calendar::scrollToTop() {
    co_await seconds(0.2f);
    myscroll->setValue(1);
}

void Calendar::Can_official() {
    official_view->setActive(false);
    officialObj->setActive(false);
}

// Leaves behind what saving needs: the day in iDay for Send_memo, and the cell's name in the
// header's label for Back_memo.
void Calendar::Open_memo(Object& cell, const std::string&) {
    const auto& memo = cell.get<Memo_Cal>();
    SoundEffecter::HeaderOpenButton();
    memoObj->setActive(true);
    kit::popIn(*memo_view);
    iDay = memo.day;
    memo_view->child("memo_day").get<Text>().text = fmt::format("{}月{}日", gridMonth_, iDay);
    memo_view->child("memo_header/obj_nam").get<Text>().text = memo.t_name;
    memo_view->child("memo_Input").get<InputField>().setText(memo.memo_d);
}

void Calendar::Can_memo() {
    memo_view->setActive(false);
    memoObj->setActive(false);
}

// The view stays open with the typed text until Back_memo closes it after the reply.
void Calendar::Send_memo() {
    const std::string& text = memo_view->child("memo_Input").get<InputField>().text();
    // The day of the grid that was tapped, even while another month is on its way.
    api::post("schedule", Schedule{text, gridYear_, gridMonth_, iDay}, {this, &Calendar::Back_memo});
}

void Calendar::Back_memo(const std::string&) {
    const std::string& name = memo_view->child("memo_header/obj_nam").get<Text>().text;
    const std::string text = memo_view->child("memo_Input").get<InputField>().text();
    // Updates the cell's own copy, so that opening it again shows the new text. If no cell has
    // that name, only the view is closed.
    if (Ref<Object> memo = calender_view->findChild(fmt::format("{0}/memo", name))) {
        memo->get<Memo_Cal>().memo_d = text;
        showBadge(*memo->parent(), text);
    }
    Can_memo();
}

}  // namespace app
