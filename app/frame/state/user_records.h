#pragma once

#include <string>

#include "platform/json.h"

// The server's records that become part of the user's state.
namespace app {

/// One item of a login bonus or login gift.
struct PresentData {
    int itemId = 0;
    int itemCount = 0;
    std::string itemComment;
    RECORD(itemId, itemCount, itemComment)
};

/// A puzzle credit that a friend has sent.
struct Credit {
    int friendId = 0;
    std::string friendName;
    /// The gift's id in the gift box.
    int presentId = 0;
    std::string comment;
    std::string date;
    std::string mascotId;
    std::string charaId;
    RECORD(friendId, friendName, presentId, comment, date, mascotId, charaId)
};

/// A friend request that waits for an answer.
struct RequestFriend {
    int friendId = 0;
    std::string friendName;
    std::string date;
    std::string mascotId;
    std::string charaId;
    std::string area;
    std::string greeting;
    int birthdayMonth = 0;
    RECORD(friendId, friendName, date, mascotId, charaId, area, greeting, birthdayMonth)
};

/// The reply of "staminaRecovery" and of the puzzle's other requests about credits.
struct GetStamina {
    int stamina = 0;
    std::string staminaTime;
    RECORD(stamina, staminaTime)
};

}  // namespace app
