#pragma once

#include <string>

#include "platform/json.h"

/// What the fortune screen and the server say to each other.
namespace common::fortune {

/// The day's draw: two months, as decimal numbers from 1 to 12.
struct LuckyData {
    std::string lucky;
    std::string unlucky;
    RECORD(lucky, unlucky)
};

/// The reply of "oracle".
struct LuckyUnlucky {
    /// The user's first fortune of the day.
    bool todayFirst = false;
    LuckyData divination;
    /// A lucky coin came with this reply.
    bool luckyCoin = false;
    RECORD(todayFirst, divination, luckyCoin)
};

/// What a lucky coin is worth, in coins.
inline constexpr int kLuckyCoinValue = 50;
/// One day's first fortune in this many brings a lucky coin, besides a day whose lucky month is the user's own.
inline constexpr int kLuckyCoinOdds = 4;

}  // namespace common::fortune
