#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The wall clock and the local calendar. Safe on any thread.
namespace platform::clock {

using Time = std::chrono::system_clock::time_point;

/// A moment as the local calendar and clock show it.
struct LocalTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;  ///< 0 is Sunday; `toTime` ignores it
};

inline constexpr const char* kDateAndTime = "%Y-%m-%d %H:%M:%S";
inline constexpr const char* kDate = "%Y-%m-%d";

Time now();

/// Makes `now` ask `source`, from any thread. An empty one restores the system's clock.
void setSource(std::function<Time()> source);

/// Stops the clock at `time`.
void freeze(Time time);

std::int64_t toUnixSeconds(Time time);
Time fromUnixSeconds(std::int64_t seconds);
inline std::int64_t unixSeconds() { return toUnixSeconds(now()); }

LocalTime local(Time time = now());

/// Fields beyond their range carry over: the 32nd of January is the 1st of February.
Time toTime(const LocalTime& local);

int daysInMonth(int year, int month);

/// Local time in a `strftime` pattern.
std::string format(Time time, const char* pattern = kDateAndTime);

/// Reads a local time in a `strptime` pattern. Empty unless the whole text fits and the date exists.
std::optional<Time> parse(std::string_view text, const char* pattern = kDateAndTime);

}  // namespace platform::clock
