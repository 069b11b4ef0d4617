#include "tests/bench/growth.h"

#include <gtest/gtest.h>

#include <vector>

namespace bench {
namespace {

/// `rounds` rounds that hold `base`, and `perRound` more after each.
std::vector<double> steady(double base, double perRound, int rounds) {
    std::vector<double> held;
    for (int round = 0; round < rounds; ++round) held.push_back(base + perRound * round);
    return held;
}

TEST(Growth, PassesOverWhatIsHeldOnlyNowAndThenAndCountsWhatStays) {
    // All of the heap in use, the graphics driver's included, after the 2nd to the 20th of a run of tours, in MB:
    // what the driver keeps lifts some rounds by up to 35 MB.
    const std::vector<double> measured = {81.0, 86.0,  81.0,  80.1, 80.5, 115.7, 116.2, 81.8, 96.6, 81.1,
                                          81.0, 115.8, 116.3, 89.4, 91.1, 90.9,  97.1,  97.9, 81.8};
    std::vector<double> endsOnALift = steady(80, 0, 19);
    endsOnALift.back() = 120;
    std::vector<double> liftedForGood = steady(80, 0, 19);
    for (size_t round = 9; round < liftedForGood.size(); ++round) liftedForGood[round] = 90;
    std::vector<double> leakUnderNoise = steady(80, 0.5, 19);
    for (size_t round = 0; round < leakUnderNoise.size(); round += 3) leakUnderNoise[round] += 30;

    struct Case {
        const char* what;
        std::vector<double> held;
        double least;
        double most;
    } cases[] = {
        {"lifts now and then", measured, 2, 2.2},
        {"a lift in the last round alone", endsOnALift, 0, 0},
        {"a leak of half a per cent a round", steady(80, 0.4, 19), 6.9, 7.1},
        {"a lift that stays", liftedForGood, 12.4, 12.6},
        {"a leak under lifts now and then", leakUnderNoise, 8, 8.1},
        {"too short for two windows", {80, 200, 84}, 4.9, 5.1},
    };
    for (const Case& test : cases) {
        const double growth = Growth(test.held).percent();
        EXPECT_GE(growth, test.least) << test.what;
        EXPECT_LE(growth, test.most) << test.what;
    }
    EXPECT_EQ(Growth({}).percent(), 0);
}

}  // namespace
}  // namespace bench
