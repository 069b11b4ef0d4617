/*
 * Runs the alarm's switch, its picker and its notification. The preferences hold the state, and
 * each change is written there before watch() or scheduleNotification() reads it back. No moment
 * of ringing is stored, only the delay that was left when the alarm was set: since the time left
 * can only shrink until the alarm is due and then jumps up by a day, a delay above the stored one
 * means that the time has passed. check() applies this test when the screen opens, and update()
 * while it is watching.
 */
#include "app/tools/alarm/alarm.h"

#include <fmt/format.h>

#include "app/frame/kit/dialog.h"
#include "app/frame/sound/sound_manager.h"
#include "engine/ui/text.h"
#include "platform/clock.h"
#include "platform/notify.h"
#include "platform/prefs.h"
#include "platform/text.h"

namespace app {
namespace {

// The preferences, which outlive the screen.
constexpr std::string_view kSwitch = "set_bt";
constexpr std::string_view kHour = "ala1_ji";
constexpr std::string_view kMinute = "ala1_hun";
constexpr std::string_view kDelay = "set_delay";
constexpr std::string_view kTitle = "name";
constexpr std::string_view kMessage = "message";

// Missing or unreadable text counts as 0. Time_delay never gives less than 1000, so check() then
// turns the switch off.
std::int64_t savedDelay() { return text::parseInt64(prefs::getString(kDelay, "0")).value_or(0); }

}  // namespace

std::int64_t Alarm::Time_delay(int hour, int minute) {
    const auto now = clock::local();
    int minutes = (hour * 60 + minute) - (now.hour * 60 + now.minute);
    // The same minute or an earlier one is tomorrow's.
    if (minutes <= 0) minutes += 1440;
    // The seconds already gone in this minute are taken off. At 23:50:20, 00:10 gives 10 - 1430 =
    // -1420 minutes, plus 1440 is 20, and 1200000 - 20000 = 1180000 ms.
    return std::int64_t{minutes} * 60000 - now.second * 1000;
}

void Alarm::start() {
    // Keeps update() idle until check() has read the preferences.
    kanshi = 0;
    pickerload = load();
    startRoutine(pickerload);
    SoundManager::Instance().bgmKeep(SoundManager::TOP_MENU, bgm_TopMenu);
}

Routine Alarm::load() {
    co_await seconds(1);
    h_ScrollRect->scrollTo(prefs::getInt(kHour));
    m_ScrollRect->scrollTo(prefs::getInt(kMinute));
    hidePicker();
    check();
    DispatchEvent(VelmorEvent::SCENE_READY);
}

void Alarm::check() {
    const int hour = prefs::getInt(kHour), minute = prefs::getInt(kMinute);
    const std::int64_t saved = savedDelay();
    if (prefs::getInt(kSwitch) == 1) {
        // Set at 07:00:30 for 07:10, the saved delay is 570000. Reopened at 07:05:00, 300000 are
        // left and the alarm is still on; at 07:20:00 it is 85800000, so the switch goes off.
        if (Time_delay(hour, minute) < saved) {
            alarm_on_bt->setActive(true);
            watch();
        } else {
            prefs::setInt(kSwitch, 0);
            kanshi = 0;
            alarm_on_bt->setActive(false);
        }
    }
    showTime(hour, minute);
}

// Copies the preferences into fields for update() to compare against. The callers must have stored
// the hour, the minute and the delay before.
void Alarm::watch() {
    kan_ji = prefs::getInt(kHour);
    kan_hun = prefs::getInt(kMinute);
    kan_setd = savedDelay();
    kanshi = 1;
}

void Alarm::update() {
    // Once the delay has wrapped round to the next day, the time has passed.
    if (kanshi != 1 || Time_delay(kan_ji, kan_hun) <= kan_setd) return;
    prefs::setInt(kSwitch, 0);
    alarm_on_bt->setActive(false);
    kanshi = 0;
    test = false;
}

void Alarm::showTime(int hour, int minute) {
    Object::find("Time_txt")->get<Text>().text = fmt::format("{:02}:{:02}", hour, minute);
}

void Alarm::hidePicker() {
    picker_view->setActive(false);
    picker_Obj->setActive(false);
}

void Alarm::Picker_viewbt() {
    SoundEffecter::HeaderOpenButton();
    picker_Obj->setActive(true);
    kit::popIn(*picker_view);
    h_ScrollRect->scrollTo(prefs::getInt(kHour));
    m_ScrollRect->scrollTo(prefs::getInt(kMinute));
}

void Alarm::Time_set() {
    SoundEffecter::OkButton();
    const int hour = h_ScrollRect->selected(), minute = m_ScrollRect->selected();
    // Worked out once and stored, so that the notification and the watch below use the same delay.
    // With the switch off the time is only kept, and Set_offbt works out a new delay later.
    const std::int64_t delay = Time_delay(hour, minute);
    prefs::setInt(kHour, hour);
    prefs::setInt(kMinute, minute);
    prefs::setString(kDelay, std::to_string(delay));
    showTime(hour, minute);
    if (prefs::getInt(kSwitch) == 1) {
        scheduleNotification();
        watch();
    }
    test = true;
    hidePicker();
}

void Alarm::Picker_closbt() {
    SoundEffecter::NoButton();
    hidePicker();
}

void Alarm::Picker_closbt2() {
    SoundEffecter::HeaderBackButton();
    hidePicker();
}

// The button seen while the alarm is off, so it switches on. The delay is computed anew, as the
// stored one counts from the moment when the time was picked.
void Alarm::Set_offbt() {
    prefs::setInt(kSwitch, 1);
    alarm_on_bt->setActive(true);
    SoundEffecter::OkButton();
    const int hour = prefs::getInt(kHour), minute = prefs::getInt(kMinute);
    prefs::setString(kDelay, std::to_string(Time_delay(hour, minute)));
    showTime(hour, minute);
    watch();
    // Whatever time is shown, also one kept from an earlier visit, is the one that rings.
    scheduleNotification();
    test = false;
}

// The counterpart, seen while the alarm is on: it stops the watch and withdraws the notification.
void Alarm::Set_onbt() {
    prefs::setInt(kSwitch, 0);
    kanshi = 0;
    alarm_on_bt->setActive(false);
    notify::cancel(kNotificationId);
}

// Takes the delay from the preferences, so it has to be stored first. The fixed id is the one that
// Set_onbt cancels.
void Alarm::scheduleNotification() {
    const std::string title = prefs::getString(kTitle, "alarn");
    notify::clearShown();
    notify::schedule({
        .id = kNotificationId,
        .delayMs = savedDelay(),
        .title = title,
        .text = prefs::getString(kMessage, "アラーム起動中"),
        .color = "#FF4444",
        .sound = true,
        .soundName = title,
        .vibrate = true,
        .lights = true,
        .channel = "ch7",
        .actions = {{"background", "In Background", false}, {"foreground", "In Foreground", true}},
    });
}

}  // namespace app
