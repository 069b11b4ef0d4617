/*
 * Restores the user's state in memory; the values repeat the initializers in the header, so change
 * a default in both places.
 */
#include "app/frame/state/status_keeper.h"

namespace app {

void StatusKeeper::reset() {
    UserName = kUnknownName;
    BirthdayMonth = 1;
    Area = "地球";
    Greeting = "よろしくお願いします。";
    CharaId = kNoneChosen;
    FirstUser = true;
    GroupId = 1;
    RoomId = 1;
    MascotId = kNoneChosen;
    Coin = 200;
    Dia = 150;
    Stamina = 0;
    UserID.clear();
    StaminaTime = "2018-12-10 16:57:52";
    StaminaMax = 5;
    FriendCount = 0;
    creditPossible = false;
    credits.clear();
    requestFriends.clear();
    loginbonus.clear();
    logingift.clear();
}

}  // namespace app
