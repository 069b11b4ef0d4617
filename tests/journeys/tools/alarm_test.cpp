/*
 * Checks the alarm at three levels: the sum that turns a time of day into a delay, the screen with
 * the driver's record of notifications, and the desktop notification in real time. For the last, a
 * private session bus and a service that logs what it receives take the place of the user's own.
 * The desktop alarm tests freeze the app's clock, switch the alarm on, quit the app, wait on the
 * steady clock until the time has passed and only then judge the log, because the notification
 * must not depend on a running app.
 */
#include "app/tools/alarm/alarm.h"

#include <fmt/format.h>

#include <filesystem>
#include <thread>

#include "engine/ui/text.h"
#include "platform/files.h"
#include "platform/notify.h"
#include "platform/prefs.h"
#include "platform/text.h"
#include "tests/driver/journey.h"
#include "tests/driver/process.h"

namespace app {
namespace {

struct AlarmClock : testing::Test {
    // The frozen clock is shared by the whole process, so it has to be released before another
    // test runs.
    ~AlarmClock() override { clock::setSource({}); }
};

TEST_F(AlarmClock, CountsToTheNextTimeOfThatDay) {
    struct Case {
        const char* now;
        int hour, minute;
        std::int64_t delay;
    };
    // A time that is reached or already past means tomorrow: at 10:01:00 an alarm for 10:01 is a
    // whole day away, not 0, and at 10:01:59 it is a day less 59 seconds. From 11:10 to 10:50 is
    // 23 hours 40 minutes, or 85,200 seconds.
    for (const Case& c :
         {Case{"10:00:30", 10, 1, 30'000}, Case{"10:01:00", 10, 1, 86'400'000}, Case{"23:59:00", 0, 0, 60'000},
          Case{"11:10:00", 10, 50, 85'200'000}, Case{"10:01:59", 10, 1, 86'341'000}}) {
        clock::freeze(clock::parse(std::string("2026-02-10 ") + c.now).value());
        EXPECT_EQ(Alarm::Time_delay(c.hour, c.minute), c.delay) << c.now;
    }
}

struct AlarmJourney : driver::Journey {
    AlarmJourney() { options.now = clock::parse("2026-02-10 10:00:00"); }

    // Looked up at each call, so no reference is kept across a change of scene. The alarm screen
    // must be open.
    static Alarm& screen() { return Object::find("Alarm")->get<Alarm>(); }
    static bool showsOn() { return screen().alarm_on_bt->active(); }

    /// Turns the wheels and confirms.
    void pick(int hour, int minute) {
        tap("時刻を変更");
        wait(0.5f);
        screen().h_ScrollRect->jumpTo(hour);
        screen().m_ScrollRect->jumpTo(minute);
        tap("決定");
    }

    // Null when no alarm is scheduled. Ask again after each tap instead of keeping the pointer,
    // since the entry in the driver's record may have been replaced or removed.
    const platform::notify::Notification* waiting() {
        const auto& all = app().notifications();
        return all.contains(Alarm::kNotificationId) ? &all.at(Alarm::kNotificationId) : nullptr;
    }

    void visitAgain() {
        home();
        tap("アラーム");
        untilScene("Alarm");
    }
};

TEST_F(AlarmJourney, OnAlwaysSchedulesTheTimeShownAndOffCancelsIt) {
    launch("TopMenu");
    visitAgain();
    EXPECT_EQ(Object::find("Time_txt")->get<Text>().text, "00:00");
    pick(10, 30);
    EXPECT_EQ(Object::find("Time_txt")->get<Text>().text, "10:30");
    EXPECT_FALSE(waiting()) << "a time confirmed while off schedules nothing";

    // On a later visit the time is kept; switching it on schedules it all the same.
    visitAgain();
    tap("オンにする");
    ASSERT_TRUE(waiting());
    // The expected delay is worked out from the clock as it stands here, so nothing that lets time
    // pass may come between the tap and this check.
    EXPECT_EQ(waiting()->delayMs, Alarm::Time_delay(10, 30));
    EXPECT_EQ(waiting()->title, "alarn");
    EXPECT_EQ(waiting()->text, "アラーム起動中");
    EXPECT_EQ(waiting()->channel, "ch7");
    ASSERT_EQ(waiting()->actions.size(), 2u);
    EXPECT_TRUE(waiting()->actions[1].foreground);
    EXPECT_TRUE(showsOn());
    EXPECT_EQ(prefs::getInt("set_bt"), 1);

    pick(11, 5);
    ASSERT_TRUE(waiting()) << "a new time while on schedules again";
    EXPECT_EQ(waiting()->delayMs, Alarm::Time_delay(11, 5));
    EXPECT_EQ(prefs::getString("set_delay"), std::to_string(waiting()->delayMs));

    tap("オフにする");
    EXPECT_FALSE(waiting());
    EXPECT_FALSE(showsOn());
    EXPECT_EQ(prefs::getInt("set_bt"), 0);
}

TEST_F(AlarmJourney, GoesOffOnceItsTimeHasPassedWhetherTheScreenIsOpenOrNot) {
    launch("Alarm");
    pick(10, 1);
    tap("オンにする");
    ASSERT_TRUE(showsOn());
    // At 10:01:00 the delay leaps from one second to a full day. The open screen gets one more
    // frame to notice this and switch itself off.
    until([] { return clock::local().minute == 1; });
    frames(1);
    EXPECT_FALSE(showsOn()) << "in the frame in which the delay wraps round";
    EXPECT_EQ(prefs::getInt("set_bt"), 0);

    pick(10, 3);
    tap("オンにする");
    home();
    const auto now = clock::local();
    // Waits until one second past 10:04, well after the alarm at 10:03. From 10:01:05 that is 3 *
    // 60 - 5 + 1 = 176 seconds.
    wait(static_cast<float>((4 - now.minute) * 60 - now.second + 1));
    // With the alarm screen closed the stored switch stays on, although the time has passed; the
    // next visit is what clears it.
    EXPECT_EQ(prefs::getInt("set_bt"), 1);
    tap("アラーム");
    untilScene("Alarm");
    EXPECT_FALSE(showsOn());
    EXPECT_EQ(prefs::getInt("set_bt"), 0);
}

/// A session bus of its own, with a notification service on it that writes down what it is shown.
struct PrivateDesktop {
    // The order of the members matters: `log` is built from `folder`, and as they are destroyed in
    // reverse, the service ends before its bus and the folder goes last.
    support::TempFolder folder;
    // Staying in the foreground keeps the daemon the very process that this object started, and
    // its first line of output is the address of the bus.
    driver::BackgroundProcess bus{"/usr/bin/dbus-daemon", {"--session", "--nofork", "--print-address=1"}};
    std::string log = (folder.path() / "shown.log").string();
    // Optional because it can start only in the constructor's body, once the address of the bus is
    // known.
    std::optional<driver::BackgroundProcess> service;

    /// `choose` names an action that the service chooses of every notification at once.
    explicit PrivateDesktop(std::string choose = {}) {
        // Must come before the service starts, as a child process takes its environment from this
        // one at that moment.
        setenv("DBUS_SESSION_BUS_ADDRESS", bus.firstLine().c_str(), 1);
        std::vector<std::string> arguments{log};
        if (!choose.empty()) arguments.push_back(choose);
        service.emplace("notification-service", std::move(arguments));
    }
    ~PrivateDesktop() {
        // Whatever still waits, should a test have failed before its time.
        platform::notify::cancel(Alarm::kNotificationId);
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    // Reads the log afresh at each call, so it can be polled. A log that cannot be read counts as
    // nothing shown, and lines of other kinds, such as "close", are left out.
    std::vector<std::string> shown() const {
        std::vector<std::string> lines;
        for (const auto& line : platform::text::lines(platform::files::read(log).value_or(""))) {
            if (line.starts_with("notify\t")) lines.push_back(line);
        }
        return lines;
    }
};

/// On a desktop of its own: the alarm is set for 10:01 while the clock stands at `now`, and switched on.
struct DesktopAlarm : AlarmJourney {
    PrivateDesktop desktop;
    // Kept on the steady clock, because the app's own clock stands still and would never reach the
    // alarm.
    std::chrono::steady_clock::time_point due;

    void switchOn(std::string_view now) {
        launch("Alarm");
        // The real desktop in place of the driver's record, and a clock that stands a few seconds before the alarm.
        platform::notify::setHandler({});
        clock::freeze(clock::parse(fmt::format("2026-02-10 {}", now)).value());
        pick(10, 1);
        tap("オンにする");
        // As the clock is frozen, this is the same delay that the tap scheduled, 4,000 ms for
        // 10:00:56. Counting it from after the tap puts `due` no earlier than the real moment.
        due = std::chrono::steady_clock::now() + std::chrono::milliseconds(Alarm::Time_delay(10, 1));
    }

    void waitPastTheAlarm() {
        std::this_thread::sleep_until(due + std::chrono::seconds(1));
        // Allows two seconds more for a late notification and stops at the first one. A test that
        // expects silence sits through all twenty tries.
        for (int tries = 0; desktop.shown().empty() && tries < 20; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
};

TEST_F(DesktopAlarm, RingsAfterTheAppHasExitedAndOnlyForTheLastSwitchingOn) {
    switchOn("10:00:56");
    tap("オフにする");
    tap("オンにする");
    tap("オフにする");
    tap("オンにする");
    quit();
    waitPastTheAlarm();
    const auto shown = desktop.shown();
    // The alarm was switched on three times and cancelled twice, so a cancelled one that still
    // rang would raise the count above one.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0], testing::HasSubstr("\talarn\tアラーム起動中\t"));
    EXPECT_THAT(shown[0], testing::HasSubstr("In Foreground"));
    for (const char* hint : {"sound-name=alarn", "suppress-sound=false", "x-pelloran-color=#FF4444",
                             "x-pelloran-channel=ch7", "x-pelloran-vibrate=true", "x-pelloran-lights=true"}) {
        EXPECT_THAT(shown[0], testing::HasSubstr(hint));
    }
}

TEST_F(DesktopAlarm, StaysSilentOnceSwitchedOff) {
    switchOn("10:00:57");
    tap("オフにする");
    quit();
    waitPastTheAlarm();
    EXPECT_TRUE(desktop.shown().empty());
}

TEST(DesktopNotification, InForegroundStartsTheAppAndInBackgroundDoesNot) {
    for (const auto& [action, starts] : {std::pair{"fg:foreground", true}, std::pair{"bg:background", false}}) {
        // A new desktop for each case, so that neither the log nor the mark of the first can count
        // for the second.
        PrivateDesktop desktop(action);
        // Stands in for the app: it leaves a mark when it is started.
        const auto app = desktop.folder.path() / "app.sh", mark = desktop.folder.path() / "started";
        platform::files::write(app, fmt::format("#!/bin/sh\ntouch '{}'\n", mark.string()));
        std::filesystem::permissions(app, std::filesystem::perms::owner_all);
        const auto outcome = driver::runProgram(
            "pelloran-notify", {"--id", "7", "--delay", "0", "--state", desktop.folder.path().string(), "--app",
                                app.string(), "--title", "alarn", "--text", "アラーム起動中", "--background",
                                "background", "In Background", "--foreground", "foreground", "In Foreground"});
        EXPECT_TRUE(outcome) << outcome;
        EXPECT_EQ(desktop.shown().size(), 1u) << action;
        // A started app gets up to three seconds to leave its mark. In the background case the
        // loop runs to its end, which gives a wrong start time to show itself.
        for (int tries = 0; !std::filesystem::exists(mark) && tries < 30; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        EXPECT_EQ(std::filesystem::exists(mark), starts) << action;
    }
}

TEST(DesktopNotification, OneStillShownIsTakenDownByTheApp) {
    PrivateDesktop desktop;
    const auto shownFile = platform::files::Path(platform::notify::stateFolder()) / "7.shown";
    // The file's content, not the 7 in its name, is the number that the service must be asked to
    // close.
    ASSERT_TRUE(platform::files::write(shownFile, "42"));
    platform::notify::clearShown();
    // Read whole, since `shown()` would leave out the line that matters here.
    const auto log = platform::files::read(desktop.log).value_or("");
    EXPECT_THAT(log, testing::HasSubstr("close\t42\n"));
    EXPECT_FALSE(std::filesystem::exists(shownFile));
}

}  // namespace
}  // namespace app
