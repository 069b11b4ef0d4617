#include "app/tools/clock/clock.h"

#include "platform/clock.h"

namespace app {

void Clock::update() {
    constexpr const char* kWeekdays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    // The texts can only change with the second, and the local calendar is dear to read sixty times a second.
    const std::int64_t second = platform::clock::unixSeconds();
    if (second == shownSecond_) return;
    shownSecond_ = second;
    const auto now = platform::clock::local(platform::clock::fromUnixSeconds(second));
    ClockText->text = fmt::format("{:02}:{:02}", now.hour, now.minute);
    dayText->text = fmt::format("{}.{:02}.{:02} {}", now.year, now.month, now.day, kWeekdays[now.weekday]);
}

}  // namespace app
