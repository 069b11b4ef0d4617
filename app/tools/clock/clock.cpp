#include "app/tools/clock/clock.h"

#include "platform/clock.h"

namespace app {

void Clock::update() {
    constexpr const char* kWeekdays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    const auto now = platform::clock::local();
    ClockText->text = fmt::format("{:02}:{:02}", now.hour, now.minute);
    dayText->text = fmt::format("{}.{:02}.{:02} {}", now.year, now.month, now.day, kWeekdays[now.weekday]);
}

}  // namespace app
