// The calendar's screen: the month's picture behind a card of day cells, and the two pop-ups.

#include <fmt/format.h>

#include "app/frame/kit/kit.h"
#include "app/tools/calendar/calendar.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

// Builds the calendar's screen and gives the Calendar component its parts: sprites, month bar,
// arrows, grid, cell templates and both pop-ups. Nothing here knows a date. Cells, titles and
// texts are created blank or hidden, and the component reaches them later through the references
// and object names set here, so renaming an object breaks its lookup. Vertical positions are
// measured from the top of the screen, while the page's body starts below the header, hence the
// repeated subtraction of kHeaderHeight.
constexpr Vec2 kGridSize{680, 916};
// Seven columns take 7 × 95 = 665 of the grid's width of 680.
constexpr float kCellWidth = 95;
// The bands follow each other downwards: the month bar ends at 136 + 88 = 224, the weekdays run
// from 240 to 284, and the grid starts at 292. Moving or resizing one means shifting those below
// it.
constexpr float kMonthBarTop = 136;
constexpr float kWeekdaysTop = 240;
constexpr float kGridTop = 292;

/// A day cell of `height`: its number, the icons of two categories and the memo's badge. It stays hidden and blank
/// until the screen fills it.
void buildCell(Object& cell, float height) {
    // Hidden before anything is added, so a fresh cell does not flash up blank.
    cell.setActive(false);
    at::centre({kCellWidth, height}).applyTo(cell);
    // White with zero alpha: the panel exists at full size but stays invisible until it is given a
    // colour.
    kit::addPanel(cell, kit::kWhite, 16).color = Color(1, 1, 1, 0);
    cell.add<Day_Button>();

    // The memo area covers almost the whole cell, while the event icons added below take only a
    // band in the middle. Each has its own TouchArea, so a tap can open either the memo or the
    // events.
    Object& memo = kit::group(cell, "memo", at::fill(2));
    memo.add<TouchArea>();
    Object& badge = kit::panel(memo, "memo_bg", at::bottom(6, 34, 0), kit::kWhite, kit::kPill);
    badge.get<Image>().color = Color(1, 1, 1, 0);
    kit::label(badge, "m_Text", at::fill(), "", kit::kSmall.sized(22).bold().in(kit::kWhite));
    // The memo component holds its badge directly, so it must be added after the badge exists.
    memo.add<Memo_Cal>().me_bg = badge;

    kit::label(cell, "day", at::topLeft({8, 6}, {82, 34}), "", kit::kBody.sized(26).bold().left());

    // The icon band scales with the cell: at height 180 it runs from 60 to 104, at 147 from 43.5
    // to 87.5. Both leave the number above, which ends at 40, and the badge at the foot uncovered.
    const float middle = height / 2 - 6;
    Object& official = kit::group(cell, "official", at::top(middle - 24, 44, 2));
    official.add<TouchArea>();
    // Icons 40 wide centred at -22 and 22 leave a gap of 4 between them.
    for (const auto& [name, x] : {std::pair{"L_ima", -22.f}, std::pair{"R_ima", 22.f}}) {
        Image& icon = kit::picture(official, name, at::centre({40, 40}, {x, 0}));
        icon.color = Color(1, 1, 1, 0);
        // A day with a single category leaves the other icon without a sprite, and this keeps it
        // from being drawn as a plain block.
        icon.hideWhenEmpty = true;
    }
    official.add<Official_Cal>();
}

// Seven equal pills, Sunday first. Column 0 takes the Sunday ink and column 6 the Saturday ink,
// the same constants that the header sets aside for the days' numbers.
void buildWeekdays(Object& body) {
    Object& row = kit::row(body, "Weekdays", at::top(kWeekdaysTop - kit::kHeaderHeight, 44, 35),
                           {.spacing = 0, .shareEqually = true});
    constexpr const char* kNames[] = {"日", "月", "火", "水", "木", "金", "土"};
    for (int column = 0; column < 7; ++column) {
        const Color color = column == 0 ? kSunday : column == 6 ? kSaturday : kit::kInk;
        kit::label(kit::panel(row, kNames[column], at::inRow(), kit::kWhite.withAlpha(0.85f), kit::kPill), "Text",
                   at::fill(), kNames[column], kit::kSmall.sized(24).bold().in(color));
    }
}

void buildMonthBar(Object& body, Calendar& calendar) {
    // The side margin of 120 leaves room for the round arrow buttons, which are children of the
    // body and not of the bar.
    Object& bar =
        kit::card(body, "MonthBar", at::top(kMonthBarTop - kit::kHeaderHeight, 88, 120), kit::kWhite, kit::kPill);
    kit::label(bar, "month_Text", at::fill(20, 0, 20, 0), "", kit::kTitle.sized(40));
    // The arrows are kept as objects, so that the component can show or hide them at either end of
    // the range of months.
    calendar.b_bt = kit::roundButton(body, "b_bt",
                                     at::topLeft({kit::kMargin, kMonthBarTop - kit::kHeaderHeight}, Vec2(kit::kTouch)),
                                     "chevron_left", {&calendar, &Calendar::Back_Month})
                        .object();
    calendar.n_bt = kit::roundButton(body, "n_bt",
                                     at::topRight({kit::kMargin, kMonthBarTop - kit::kHeaderHeight}, Vec2(kit::kTouch)),
                                     "chevron_right", {&calendar, &Calendar::Next_Month})
                        .object();
}

void buildMemoPopUp(Object& root, Calendar& calendar) {
    Object& view = kit::dialog(root, "memo_view", "", {kit::kDialogWidth, 600});
    // The dialog's own title is renamed and becomes the label of the day; a later lookup of
    // "Title" in this view would find nothing.
    view.child("Title").name = "memo_day";
    kit::closeButton(view, {&calendar, &Calendar::Can_memo});
    Object& header = kit::group(view, "memo_header", at::top(0, 0));
    kit::label(header, "obj_nam", at::fill(), "").object().setActive(false);
    kit::label(view, "Hint", at::top(kit::kDialogHeadHeight + 24, 40, 40), "この日のメモ", kit::kSmall.left());
    // The input takes its limit from the constant in common::calendar, so the length is set in one
    // place.
    kit::textArea(view, "memo_Input", at::fill(40, kit::kDialogHeadHeight + 72, 40, kit::kDialogFootHeight),
                  "予定や思い出を書きましょう", common::calendar::kMemoLength);
    kit::button(view, "Can_memo", kit::dialogButtonLeft(), "キャンセル", {&calendar, &Calendar::Can_memo},
                kit::Style::Secondary);
    kit::button(view, "Send_memo", kit::dialogButtonRight(), "保存", {&calendar, &Calendar::Send_memo},
                kit::Style::Primary, "edit");
    // Both names refer to the same object, so hiding one hides the other.
    calendar.memoObj = calendar.memo_view = view;
}

void buildOfficialPopUp(Object& root, Calendar& calendar) {
    Object& view = kit::dialog(root, "official_view", "", {kit::kDialogWidth, 900});
    view.child("Title").name = "official_day";
    kit::closeButton(view, {&calendar, &Calendar::Can_official});
    Object& content = kit::scrollColumn(view, "Scroll", kit::dialogBody(24), {.padding = 12, .margin = 16});
    // A rule of the event texts is as wide as a line of this size.
    kit::paragraph(content, "official_Text", at::inColumn(0), "", kit::kBody.sized(24).left());
    // The scrollbar is part of what scrollColumn builds, so this lookup has to come after it.
    calendar.myscroll = view.child("Scroll/Scrollbar_Vertical").get<Scrollbar>();
    kit::button(view, "Can_official", kit::dialogButton(), "閉じる", {&calendar, &Calendar::Can_official},
                kit::Style::Secondary);
    calendar.officialObj = calendar.official_view = view;
}

}  // namespace

void buildCalendar(Object& root) {
    auto& calendar = root.add<Calendar>();
    calendar.bgm_TopMenu = resource<Clip>("Sounds/bgm_home");
    for (int month = 1; month <= 12; ++month) {
        // Months count from 1 and the array from 0: gatu_12 lands in gatu[11].
        calendar.gatu[month - 1] = resource<Sprite>(fmt::format("Calendar/gatu_{}", month));
    }
    calendar.ima_5w = resource<Sprite>("Calendar/ima_5w");
    calendar.ima_6w = resource<Sprite>("Calendar/ima_6w");
    // Pointers to the eleven separate fields let one loop fill them; the position in the array
    // must match the number in the sprite's name, so index 0 is i_1.
    Sprite* icons[] = {&calendar.i_1, &calendar.i_2, &calendar.i_3, &calendar.i_4,  &calendar.i_5, &calendar.i_6,
                       &calendar.i_7, &calendar.i_8, &calendar.i_9, &calendar.i_10, &calendar.i_11};
    for (int i = 0; i < 11; ++i) *icons[i] = resource<Sprite>(fmt::format("Calendar/i_{}", i + 1));

    Object& body = kit::page(root, "CALENDAR", {&calendar, &Calendar::BackButton}, {.backdrop = "Calendar/gatu_1"});
    // The page creates "Background", so it can only be fetched once kit::page has run. January's
    // picture stands there until a month is shown.
    calendar.haikei = root.child("Background").get<Image>();
    calendar.haikei->fit = Image::Fit::Cover;
    buildMonthBar(body, calendar);
    buildWeekdays(body);

    Object& grid = kit::group(body, "calender_view",
                              at::topCentre(kGridTop - kit::kHeaderHeight, kGridSize).pivoted({0.5f, 0.5f}));
    kit::addShadow(grid, 36);
    kit::addPicture(grid);
    calendar.calender_view = grid;
    // The templates only store how to build a cell; the lambdas run when a cell is instantiated.
    // Five weeks of 180 take 900 and six of 147 take 882, so both fit the grid's height of 916.
    calendar.weekObj5 = {"weekObj5", [](Object& cell) { buildCell(cell, 180); }};
    calendar.weekObj6 = {"weekObj6", [](Object& cell) { buildCell(cell, 147); }};

    kit::label(body, "Hint", at::bottom(36, 40, kit::kMargin), "日にちをタップしてメモ、アイコンで予定を見られます",
               kit::kSmall.bold().in(kit::kInk));

    // Built after the page, so that the pop-ups come later among the root's children and lie over
    // it.
    buildMemoPopUp(root, calendar);
    buildOfficialPopUp(root, calendar);
}

}  // namespace app
