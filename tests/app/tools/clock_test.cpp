/*
 * Freezes the platform's clock at chosen moments, lets one frame pass and compares the texts that
 * the clock component shows. One step must be enough for each change.
 */
#include "app/tools/clock/clock.h"

#include "platform/clock.h"
#include "tests/support/world_test_base.h"

namespace app {
namespace {

struct HomeClock : support::WorldTest {
    HomeClock() {
        Object& corner = Object::create("Clock");
        clock = corner.add<Clock>();
        clock->ClockText = corner.addChild("Time").add<Text>();
        clock->dayText = corner.addChild("Day").add<Text>();
    }
    // The frozen time is not part of the fixture, so it is taken away here and does not reach
    // later tests.
    ~HomeClock() override { platform::clock::setSource({}); }

    std::string shown() const { return clock->ClockText->text + " " + clock->dayText->text; }

    Ref<Clock> clock;
};

TEST_F(HomeClock, ShowsEachNewTimeAtOnceWhicheverWayTheClockMoves) {
    struct Moment {
        const char* now;
        const char* shown;
    };
    // The clock is hidden before the fourth moment and shown again after it.
    const Moment moments[] = {{"2026-12-26 16:47:00", "16:47 2026.12.26 SAT"},
                              {"2026-12-26 16:47:59", "16:47 2026.12.26 SAT"},
                              {"2026-12-26 16:48:00", "16:48 2026.12.26 SAT"},
                              {"2026-12-27 09:05:10", "09:05 2026.12.27 SUN"},
                              {"2026-03-01 23:59:59", "23:59 2026.03.01 SUN"}};
    for (const Moment& moment : moments) {
        platform::clock::freeze(platform::clock::parse(moment.now).value());
        // Comparing addresses works because `moment` is a reference into the array. The new time
        // is already set while the clock is hidden.
        if (&moment == &moments[3]) {
            clock->object().setActive(false);
            step();
            clock->object().setActive(true);
        }
        step();
        EXPECT_EQ(shown(), moment.shown) << moment.now;
    }
}

TEST_F(HomeClock, ShowsTheLastSecondBeforeTheEpochToo) {
    // -1 is a real time, so it cannot also mean "nothing shown yet". The expected text is
    // formatted by the platform, which keeps the check independent of the time zone.
    const auto moment = platform::clock::fromUnixSeconds(-1);
    platform::clock::freeze(moment);
    step();
    EXPECT_EQ(clock->ClockText->text, platform::clock::format(moment, "%H:%M"));
}

}  // namespace
}  // namespace app
