// Registering, and editing the profile afterwards.

#include "common/profile_limits.h"
#include "common/roster.h"
#include "platform/text.h"
#include "server/core/belongings.h"
#include "server/core/features.h"
#include "server/core/officials.h"
#include "server/core/users.h"

namespace server::profile {
namespace {

// Saves profiles by two ways that meet in checkAndSave, so both obey the same rules. "profileset"
// brings a whole profile, and the first one a user saves also grants the mascot and runs the
// registration hooks. "username" changes two fields of a profile that must already exist.
constexpr std::size_t kLongestArea = 16;
constexpr int kLastRoom = 9999;

struct NameAndTalent {
    std::string charaId;
    std::string userName;
    RECORD(charaId, userName)
};

// Compares the number written out again with the text, so only the plain spelling passes: "007"
// gives 7, which is not "007". Text that is no number becomes 0 and fails in the same way.
int mascotNumber(const Profile& profile) {
    int number = platform::text::parseInt(profile.mascotId).value_or(0);
    require(common::talentByMascotNumber(number) && std::to_string(number) == profile.mascotId, Error::Invalid,
            "マスコットが正しくありません。");
    return number;
}

void checkAndSave(Call& call, const Profile& profile) {
    require(!profile.userName.empty(), Error::Invalid, "ユーザー名を入れてください。");
    // The app takes this placeholder for the sign of a user who has yet to register.
    require(isPlainText(profile.userName, common::kLongestUserName) && profile.userName != "unkown", Error::Invalid,
            "このユーザー名は使えません。");
    // The mark is refused anywhere in the name, so that nobody can pass for an official account.
    require(profile.userName.find(officials::kMark) == std::string::npos, Error::Invalid,
            "ユーザー名に【公式】は使えません。");
    // Unlike the name, the greeting may be empty and may contain line feeds.
    require(isPlainText(profile.greeting, common::kLongestGreeting, "\n"), Error::Invalid,
            "このひとことは使えません。");
    require(common::talentByCode(profile.charaId), Error::Invalid, "推しメンが正しくありません。");
    require(!profile.area.empty() && isPlainText(profile.area, kLongestArea));
    // Called for its check alone.
    mascotNumber(profile);
    inRange(profile.birthdayMonth, 1, 12);
    inRange(profile.roomId, 0, kLastRoom);
    users::saveProfile(call, call.user, profile);
    users::tellProfile(call);
}

/// Only the first mascot is a gift. The settings let a user show any other on the profile without owning it.
void setProfile(Call& call, const Profile& profile) {
    // Asked before the save, which is what registers the user; afterwards the answer would always
    // be no.
    bool registering = !users::isRegistered(call, call.user);
    checkAndSave(call, profile);
    if (!registering) return;
    belongings::grant(call, call.user, mascotNumber(profile));
    for (const auto& hook : call.features.onRegistration) hook(call);
}

void setNameAndTalent(Call& call, const NameAndTalent& body) {
    // Saving here would otherwise register a user without the mascot and the hooks of setProfile.
    require(users::isRegistered(call, call.user), Error::NotAllowed, "先にプロフィールを登録してください。");
    Profile profile = users::profile(call, call.user);
    profile.charaId = body.charaId;
    profile.userName = body.userName;
    checkAndSave(call, profile);
}

}  // namespace

void install(Features& features) {
    features.request("profileset", setProfile);
    features.request("username", setNameAndTalent);
}

}  // namespace server::profile
