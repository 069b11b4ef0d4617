/*
 * Tells the time from a replaceable source and converts between moments and the local calendar by
 * way of the C library's `tm`. `toTm` and `fromTm` do the shared conversion. Only the source is
 * shared state, and a mutex guards it.
 */
#include "platform/clock.h"

#include <ctime>
#include <mutex>

namespace platform::clock {
namespace {

constexpr int kTmEpochYear = 1900;
// `Time` counts nanoseconds in 64 bits and cannot hold much beyond these.
constexpr int kFirstYear = 1700;
constexpr int kLastYear = 2250;

std::mutex sourceMutex;
std::function<Time()> source;

std::tm toTm(Time time) {
    std::time_t seconds = toUnixSeconds(time);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

LocalTime fromTm(const std::tm& tm) {
    return {tm.tm_year + kTmEpochYear, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

}  // namespace

Time now() {
    std::lock_guard lock(sourceMutex);
    // The source runs with the lock held, so it must not call `now` or `setSource` itself.
    return source ? source() : std::chrono::system_clock::now();
}

void setSource(std::function<Time()> replacement) {
    std::lock_guard lock(sourceMutex);
    source = std::move(replacement);
}

void freeze(Time time) {
    setSource([time] { return time; });
}

std::int64_t toUnixSeconds(Time time) {
    // Rounds down and not toward zero: half a second before 1970 is -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

Time fromUnixSeconds(std::int64_t seconds) { return Time(std::chrono::seconds(seconds)); }

LocalTime local(Time time) { return fromTm(toTm(time)); }

Time toTime(const LocalTime& local) {
    // `mktime` carries excess fields over, and -1 lets it work out whether summer time applies.
    std::tm fields{.tm_sec = local.second,
                   .tm_min = local.minute,
                   .tm_hour = local.hour,
                   .tm_mday = local.day,
                   .tm_mon = local.month - 1,
                   .tm_year = local.year - kTmEpochYear,
                   .tm_isdst = -1};
    return fromUnixSeconds(std::mktime(&fields));
}

int daysInMonth(int year, int month) {
    return static_cast<int>(unsigned((std::chrono::year(year) / month / std::chrono::last).day()));
}

std::string format(Time time, const char* pattern) {
    std::tm fields = toTm(time);
    char buffer[256];
    // A result that does not fit the buffer gives length 0, hence an empty string.
    return {buffer, std::strftime(buffer, sizeof buffer, pattern, &fields)};
}

std::optional<Time> parse(std::string_view text, const char* pattern) {
    std::string terminated(text);
    // A pattern without a day means the first; day 0 would be the last of the month before.
    std::tm fields{.tm_mday = 1};
    const char* end = strptime(terminated.c_str(), pattern, &fields);
    // Differs both when the pattern fails, which gives null, and when text is left over.
    if (end != terminated.c_str() + terminated.size()) return std::nullopt;
    LocalTime read = fromTm(fields);
    if (read.year < kFirstYear || read.year > kLastYear) return std::nullopt;
    // `strptime` accepts 2023-02-30, which `toTime` would turn into the 2nd of March.
    if (read.day > daysInMonth(read.year, read.month)) return std::nullopt;
    return toTime(read);
}

}  // namespace platform::clock
