#pragma once

/// What the server allows a profile, which the app must not offer beyond.
namespace common {

/// The longest texts, in UTF-16 units, that the server stores. An input field must not allow more.
inline constexpr int kLongestUserName = 10;
inline constexpr int kLongestGreeting = 140;

/// A user starts with the first number of friend places, and buys more, so many at a time for so many diamonds, up to
/// the most.
inline constexpr int kFirstFriendPlaces = 10;
inline constexpr int kFriendPlacesSold = 5;
inline constexpr int kFriendPlacesPrice = 5;
inline constexpr int kMostFriendPlaces = 100;

}  // namespace common
