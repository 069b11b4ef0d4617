#pragma once

/// The longest texts, in UTF-16 units, that the server stores in a profile. An input field must not allow more.
namespace common {

inline constexpr int kLongestUserName = 10;
inline constexpr int kLongestGreeting = 140;

}  // namespace common
