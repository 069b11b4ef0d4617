#pragma once

/// The puzzle's credits, which the app and the server count by the same rule.
namespace common::credits {

/// The most that come back by themselves.
inline constexpr int kMax = 5;
inline constexpr int kSecondsEach = 600;

/// What a recovery gives and costs. It is sold only while the user would end up with `kMostBought` or fewer.
inline constexpr int kPerRecovery = 5;
inline constexpr int kMostBought = 99;
inline constexpr int kRecoveryCoins = 1000;
inline constexpr int kRecoveryDiamonds = 5;

/// How many come back to someone who has `held`, `elapsed` seconds after the time that they are counted from.
constexpr int regained(int held, double elapsed, int most = kMax) {
    int count = 0;
    for (; elapsed > kSecondsEach && held + count < most; elapsed -= kSecondsEach) ++count;
    return count;
}

}  // namespace common::credits
