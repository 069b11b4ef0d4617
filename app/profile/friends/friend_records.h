#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

// The bodies and replies of "friend", "friendserch" and "friendplus".
namespace app {

/// The kinds "list" and "requestList", and with no kind the search.
struct Friend_SendCodeRequestJson {
    std::string kind;
    int friendId = 0;
    RECORD(kind, friendId)
};

/// What the graphs send, whatever the kind.
using SendCodeRequestJson = Friend_SendCodeRequestJson;

/// The kinds "friendRequest", "approval" and "rejection". The last one also removes a friend.
struct Fl_SendCodeRequestJson {
    std::string kind;
    int friendId = 0;
    int friend_p = 0;
    RECORD(kind, friendId, friend_p)
};

struct FriendBuyJson {
    std::string kind = "dia";
    RECORD(kind)
};

/// A friend.
struct FriendsData {
    std::string logon, name, greeting, userId, charaId, mascotId, area;
    int friendCount = 0;
    int birthdayMonth = 0;
    int error = 0;
    std::string message;
    RECORD(logon, name, greeting, userId, charaId, mascotId, area, friendCount, birthdayMonth, error, message)
};

/// A received request.
struct FriendsData2 {
    std::string friendId, friendName, date, mascotId, charaId, area, logon;
    int birthdayMonth = 0;
    std::string greeting;
    int limitFriendCount = 0;
    int myfriendCount = 0;
    int error = 0;
    std::string message;
    RECORD(friendId, friendName, date, mascotId, charaId, area, logon, birthdayMonth, greeting, limitFriendCount,
           myfriendCount, error, message)
};

/// The reply of "list" and "requestList".
struct GetFriend {
    std::vector<FriendsData> friends;
    std::vector<FriendsData2> requestFriends;
    int limitFriendCount = 0;
    /// Of the list that was asked for.
    int friendCount = 0;
    RECORD(friends, requestFriends, limitFriendCount, friendCount)
};

/// The reply of "approval".
struct F_Check {
    int friendId = 0;
    int friend_p = 0;
    /// With a full list, the offer of more places.
    std::string message;
    RECORD(friendId, friend_p, message)

    /// The user's own list is full, and the approval was not made.
    bool listFull() const { return friend_p == 1; }
};

/// The reply of "friendserch".
struct F_SearchData {
    std::string friendid, f_name, f_greeting, f_userId, f_charaId, f_mascotId, f_area;
    int f_birthdayMonth = 0;
    int error = 0;
    std::string message;
    /// The `mode` of the profile pop-up.
    int kind_i = 0;
    RECORD(friendid, f_name, f_greeting, f_userId, f_charaId, f_mascotId, f_area, f_birthdayMonth, error, message,
           kind_i)
};

struct FriendData {
    std::string logon, name, greeting;
    int userId = 0;
    std::string mascotId;
    RECORD(logon, name, greeting, userId, mascotId)
};

/// What the graphs keep of the reply of "list" and "requestList".
struct FriendArrayList {
    std::string message;
    std::vector<FriendData> friends;
    int error = 0;
    RECORD(message, friends, error)
};

}  // namespace app
