#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/frame/state/user_records.h"

namespace app {

/// The signed-in user's state. The API client writes it from every reply; none of it is saved on the device.
struct StatusKeeper {
    /// The name of a user who has not registered a profile.
    static constexpr std::string_view kUnknownName = "unkownunkownunkown";
    /// The talent or mascot code for "none chosen".
    static constexpr std::string_view kNoneChosen = "0000";

    static inline std::string UserName{kUnknownName};
    /// The favourite month, 1 to 12.
    static inline int BirthdayMonth = 1;
    static inline std::string Area = "地球";
    static inline std::string Greeting = "よろしくお願いします。";
    /// The favourite talent's four-digit code.
    static inline std::string CharaId{kNoneChosen};
    /// The user has not registered yet.
    static inline bool FirstUser = true;
    static inline int GroupId = 1;
    static inline int RoomId = 1;
    /// The mascot's number, "2" to "66"; while the first-registration form is open, the code of its talent.
    static inline std::string MascotId{kNoneChosen};
    static inline int Coin = 200;
    static inline int Dia = 150;
    /// Puzzle credits.
    static inline int Stamina = 0;
    /// Empty until a reply has carried it.
    static inline std::string UserID;
    /// The server's time at which `Stamina` was counted.
    static inline std::string StaminaTime = "2018-12-10 16:57:52";
    static inline int StaminaMax = 5;
    static inline int FriendCount = 0;
    /// A gift of credits can be received now.
    static inline bool creditPossible = false;
    static inline std::vector<Credit> credits;
    static inline std::vector<RequestFriend> requestFriends;
    /// Kept until the home menu has shown and cleared it.
    static inline std::vector<PresentData> loginbonus;
    static inline std::vector<PresentData> logingift;

    /// Back to the values above, as for a user whom the app has never seen.
    static void reset();
};

}  // namespace app
