#pragma once

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>

/// The push topics: one for each kind of news and each series.
namespace app::pushTopics {

inline constexpr std::array<std::string_view, 11> info_list{"CD",      "BD_DVD", "TV",   "RADIO", "EVENT", "SHOP",
                                                            "COLLABO", "GOODS",  "book", "GAME",  "STAGE"};
inline constexpr std::array<std::string_view, 7> unit_list{"marwick",  "BRELLO",  "KV",    "TOLLIVAN",
                                                           "Wendrigo", "sevrane", "ulmaro"};

/// The saved switch that turns every topic on or off.
inline constexpr std::string_view kMaster = "PUSH_SET";

inline std::string name(std::string_view category, std::string_view series) {
    return fmt::format("{0}_{1}", category, series);
}

}  // namespace app::pushTopics
