// The alarm's screen: the time on a card, the switch, and the pop-up with the two wheels.

#include <fmt/format.h>

#include "app/frame/kit/kit.h"
#include "app/tools/alarm/alarm.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

constexpr float kItemHeight = 92;
// Five items high, 460 in all: an odd number, so that one item can stand in the middle with two
// above and two below.
constexpr Vec2 kWheelSize{190, kItemHeight * 5};

// Makes a drum that clips its content, with `count` items captioned "00", "01" and so on.
WheelPicker& wheel(Object& parent, std::string name, const Place& place, int count) {
    Object& drum = kit::group(parent, std::move(name), place);
    drum.add<TouchArea>();
    drum.add<Mask>();
    auto& picker = drum.add<WheelPicker>();
    picker.itemHeight = kItemHeight;
    picker.content = kit::group(drum, "Content", at::centre({kWheelSize.x, 0}));
    // An item's index is its value, which lets Alarm store selected() directly as the hour or the
    // minute. All items start at the same centred place; spreading them out is left to the
    // WheelPicker.
    for (int i = 0; i < count; ++i) {
        Object& item = kit::group(*picker.content, fmt::format("{:02}", i), at::centre({kWheelSize.x, kItemHeight}));
        item.add<CanvasGroup>();
        kit::label(item, "Text", at::fill(), fmt::format("{:02}", i), kit::kTitle.sized(60));
    }
    return picker;
}

// The cross and the cancel button only close the pop-up, with different sounds; Time_set alone
// stores what the wheels show.
void buildPicker(Object& root, Alarm& alarm) {
    Object& view = kit::dialog(root, "picker_view", "時刻を設定", {kit::kDialogWidth, 860});
    kit::closeButton(view, {&alarm, &Alarm::Picker_closbt2}).object().name = "Picker_closbt2";
    Object& well = kit::panel(view, "Well", at::top(kit::kDialogHeadHeight + 84, kWheelSize.y, 60), kit::kWell, 32);
    // Made before the wheels so that it lies behind their digits. The wheels reach from -215 to
    // 215, and the band's 510 leaves 40 more on either side.
    kit::panel(well, "Band", at::centre({510, kItemHeight}), kit::kAccentSoft, kit::kPill);
    // At 120 to either side, wheels of 190 leave a gap of 50 for the colon. The counts give the
    // hours 0 to 23 and the minutes 0 to 59.
    alarm.h_ScrollRect = wheel(well, "Hour", at::centre(kWheelSize, {-120, 0}), 24);
    alarm.m_ScrollRect = wheel(well, "Minute", at::centre(kWheelSize, {120, 0}), 60);
    kit::label(well, "Colon", at::centre({60, kItemHeight}), ":", kit::kTitle.sized(60));
    // The units use the same x as the wheels, to stand above them. They begin 32 below the
    // dialog's head and are 40 high, so they end 12 above the well, which begins at 84.
    for (const auto& [name, caption, x] :
         {std::tuple{"HourUnit", "時", -120.f}, std::tuple{"MinuteUnit", "分", 120.f}}) {
        kit::label(view, name, at::topCentre(kit::kDialogHeadHeight + 32, {120, 40}).movedBy({x, 0}), caption,
                   kit::kSmall.bold());
    }
    kit::button(view, "Picker_closbt", kit::dialogButtonLeft(), "キャンセル", {&alarm, &Alarm::Picker_closbt},
                kit::Style::Secondary);
    kit::button(view, "Time_set", kit::dialogButtonRight(), "決定", {&alarm, &Alarm::Time_set});
    // Both references name the same object, so Alarm's calls that show or hide the two act on this
    // one view.
    alarm.picker_Obj = alarm.picker_view = view;
    // Shown while the wheels are first turned to the saved time, under the scene's curtain.
    view.setActive(true);
}

void buildClock(Object& body, Alarm& alarm) {
    Object& card = kit::card(body, "Clock", at::top(60, 480, kit::kMargin), kit::kWhite, 40);
    kit::icon(kit::panel(card, "Bell", at::topCentre(40, {96, 96}), kit::kAccentSoft, kit::kPill), "Icon",
              at::centre({60, 60}), "alarm");
    // Alarm::showTime finds this label by its name, so the two must change together. The zeros
    // stay until check() has read the saved time.
    kit::label(card, "Time_txt", at::top(150, 160, 30), "00:00", kit::kTitle.sized(124));
    kit::button(card, "Picker_viewbt", at::bottomCentre(40, {300, kit::kTouch}), "時刻を変更",
                {&alarm, &Alarm::Picker_viewbt}, kit::Style::Secondary, "schedule");
}

// The card itself is the face for "off", with the button that switches on. The face for "on" is a
// child that covers it, so Alarm has to show or hide just that one object.
void buildSwitch(Object& body, Alarm& alarm) {
    Object& card = kit::card(body, "Switch", at::top(580, 320, kit::kMargin), kit::kWhite, 40);
    kit::label(card, "State", at::top(36, 50, 40), "アラームはオフです", kit::kHeading);
    kit::label(card, "Hint", at::top(92, 40, 40), "オンにすると、この時刻に通知でお知らせします", kit::kSmall);
    kit::button(card, "Set_offbt", at::bottomCentre(40, {420, 100}), "オンにする", {&alarm, &Alarm::Set_offbt},
                kit::Style::Primary, "alarm_on");

    // Lies over the card while the alarm is on.
    Object& on = kit::card(card, "alarm_on_bt", at::fill(), kit::kAccentShade, 40);
    on.setActive(false);
    alarm.alarm_on_bt = on;
    kit::chip(on, "Chip", at::topCentre(30, {140, 48}), "ON", kit::kWhite).color = kit::kAccentDeep;
    kit::label(on, "State", at::top(92, 44, 40), "アラームがオンになっています", kit::kHeading.in(kit::kWhite));
    kit::button(on, "Set_onbt", at::bottomCentre(40, {420, 100}), "オフにする", {&alarm, &Alarm::Set_onbt},
                kit::Style::Secondary, "alarm_off");
}

}  // namespace

// The component comes first because the parts bind their buttons to it and fill in its references,
// which load() and check() then use without testing them.
void buildAlarm(Object& root) {
    auto& alarm = root.add<Alarm>();
    alarm.bgm_TopMenu = resource<Clip>("Sounds/bgm_home");
    Object& body = kit::page(root, "ALARM", {&alarm, &Alarm::TopMenu}, {.backdrop = "Kit/sky"});
    buildClock(body, alarm);
    buildSwitch(body, alarm);
    kit::label(body, "Note", at::top(950, 90, kit::kMargin + 10),
               "アプリを閉じていても、時間になると\nデスクトップの通知が届きます", kit::kSmall.bold().in(kit::kInk))
        .style.lineSpacing = 1.4f;
    // Added to the root after the page, so that the pop-up lies over all of it.
    buildPicker(root, alarm);
}

}  // namespace app
