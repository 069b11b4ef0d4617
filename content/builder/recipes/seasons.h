#pragma once

// What each month looks like, for the pictures of the calendar and of the fortune.
namespace content::recipes {

struct Season {
    /// The calendar's title colour for the month.
    const char* color;
    /// A Material icon.
    const char* emblem;
};

inline constexpr Season kSeasons[] = {
    {"#915EA3", "ac_unit"}, {"#F36CB6", "favorite"}, {"#8EA531", "local_florist"}, {"#E88B2F", "filter_vintage"},
    {"#63B4F6", "flag"},    {"#26AE9B", "umbrella"}, {"#4988B8", "star"},          {"#D44C6A", "wb_sunny"},
    {"#C9AE32", "bedtime"}, {"#917247", "eco"},      {"#9DA1A4", "park"},          {"#C4972F", "redeem"},
};

}  // namespace content::recipes
