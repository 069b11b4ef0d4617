#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double milliseconds(Clock::duration time) { return std::chrono::duration<double, std::milli>(time).count(); }

/// The value that `share` of the samples do not exceed. There must be some.
inline double quantile(std::vector<double> samples, double share) {
    const auto place = samples.begin() + static_cast<size_t>((samples.size() - 1) * share);
    std::ranges::nth_element(samples, place);
    return *place;
}

/// One line of the table that ./bench prints. Details go to standard error.
inline void printRow(std::string_view measure, std::string_view result, std::string_view target, bool met) {
    fmt::print("{}|{}|{}|{}\n", measure, result, target, met ? "met" : "MISSED");
}

}  // namespace bench
