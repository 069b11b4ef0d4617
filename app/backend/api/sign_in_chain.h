#pragma once

#include "app/backend/api/records.h"
#include "app/prelude.h"

namespace app {

/// The body of "login": who is asking, and the user's state as it is when the record is made.
struct UserLogin {
    std::string userId;
    std::string messageToken;
    std::string idToken;
    std::string userName = StatusKeeper::UserName;
    int birthdayMonth = StatusKeeper::BirthdayMonth;
    std::string greeting = StatusKeeper::Greeting;
    int groupId = StatusKeeper::GroupId;
    std::string charaId = StatusKeeper::CharaId;
    std::string mascotId = StatusKeeper::MascotId;
    int roomId = StatusKeeper::RoomId;
    std::string area = StatusKeeper::Area;
    std::string mode = "android";
    bool isStg = Setting::isStg;
    RECORD(userId, messageToken, idToken, userName, birthdayMonth, greeting, groupId, charaId, mascotId, roomId, area,
           mode, isStg)
};

/// Saved once, to mark that this device has signed in.
struct LoginInfo {
    std::string kind = "ano";
    std::string mailadress;
    std::string mailpassword;
    std::string twitterId;
    RECORD(kind, mailadress, mailpassword, twitterId)
};

/// Everything that comes before "login": the cloud sign-in, a fresh ID token, the key node with its cipher pair, and
/// the checks for maintenance and for the app's version. It runs once at a time and shows nothing itself.
class SignInChain : public Trackable {
public:
    enum class Outcome { Ready, Failed, Maintenance, UpdateRequired };

    void loginSend(Callback<Outcome> done);

    /// The body of "login", for after `Outcome::Ready`.
    static UserLogin loginRecord();

    /// a × 10000 + b × 100 + c for "a.b.c"; nothing for any other text.
    static std::optional<int> GetIntVer(std::string_view appVer);

private:
    void FireBaseLogin();
    void FireBaseGetToken();
    void FireBaseGetKey();
    void FireBaseLoginFailed();
    static Outcome checkVersion();

    Callback<Outcome> done_;
};

}  // namespace app
