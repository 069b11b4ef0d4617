#pragma once

#include <optional>

#include "app/backend/setting.h"
#include "app/frame/state/status_keeper.h"

// The reply envelope, and the records that more than one screen sends or reads.
namespace app {

/// What any reply may carry beside its own fields. A number of -1 and an unset text or list are not in the reply.
struct StandardAPI {
    std::optional<std::string> userid;
    /// A new cipher pair, taken only when both are there.
    std::optional<std::string> key, iv;
    std::optional<std::string> greeting, area;
    int coin = -1;
    int dia = -1;
    int stamina = -1;
    std::optional<std::string> charaId, mascotId;
    int birthdayMonth = -1;
    int roomId = -1;
    /// Shown with a failure code.
    std::optional<std::string> message;
    std::optional<std::string> userName;
    bool loginfirst = false;
    std::optional<std::vector<PresentData>> loginbonus, logingift;
    /// 1 or more is a failure code.
    int error = 0;
    int creditPossible = -1;
    std::optional<std::vector<RequestFriend>> requestFriends;
    std::optional<std::vector<Credit>> credits;
    int friendCount = -1;
    /// The number of friends in a reply whose `friendCount` counts the requests that wait.
    int myfriendCount = -1;
    RECORD(userid, key, iv, greeting, area, coin, dia, stamina, charaId, mascotId, birthdayMonth, roomId, message,
           userName, loginfirst, loginbonus, logingift, error, creditPossible, requestFriends, credits, friendCount,
           myfriendCount)
};

/// The body of "profileset": the user's state as it is when the record is made.
struct ProfileSetJson {
    std::string greeting = StatusKeeper::Greeting;
    std::string charaId = StatusKeeper::CharaId;
    std::string mascotId = StatusKeeper::MascotId;
    int roomId = StatusKeeper::RoomId;
    std::string userName = StatusKeeper::UserName;
    int birthdayMonth = StatusKeeper::BirthdayMonth;
    std::string area = StatusKeeper::Area;
    RECORD(greeting, charaId, mascotId, roomId, userName, birthdayMonth, area)
};

/// The body of "modelChangeCode".
struct SendModelChangeJson {
    /// `FireBaseManager::identityProof`, after a fresh `GetToken`.
    std::string idToken;
    /// "codeGet" asks for a transfer code; "setModel" brings the account `oldId` to this device with `changeCode`.
    std::string kind;
    std::string changeCode;
    std::string oldId;
    std::string mode = "android";
    bool isStg = Setting::isStg;
    RECORD(idToken, kind, changeCode, oldId, mode, isStg)
};

/// The reply to "codeGet".
struct Get_ModelChangeCode {
    std::string encKey;
    RECORD(encKey)
};

/// The reply to "setModel".
struct SetModelChangeJson {
    std::string userid;
    RECORD(userid)
};

/// The body of "highScore", and of "ranking" when it carries a score.
struct SendCodeScoreRequestJson {
    std::string kind;
    int score = 0;
    /// "easy", "normal" or "hard".
    std::string level;
    RECORD(kind, score, level)
};

/// The body of "ranking": "add" or "getRanking".
struct SendRankingJson {
    std::string kind;
    RECORD(kind)
};

/// The body of "useStaminaItem": "coin" or "dia".
struct UseStaminaItemJson {
    std::string kind = "dia";
    RECORD(kind)
};

struct SendTopMenuJson {
    std::string kind;
    RECORD(kind)
};

/// One icon's badge count in the reply of "home"; 0 is no badge.
struct IconSettings {
    int update = 0;
    RECORD(update)
};

struct UserExistJson {
    bool firstUser = false;
    RECORD(firstUser)
};

struct UserOracle {
    std::string userId;
    RECORD(userId)
};

/// A user's node in the realtime database.
struct UserData {
    std::string userData;
    RECORD(userData)
};

struct ApiEvent {
    static constexpr std::string_view GET_API = "get_api";
    static constexpr std::string_view ERROR_API = "error_api";
};

}  // namespace app
