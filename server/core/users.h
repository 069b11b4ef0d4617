#pragma once

#include "server/core/call.h"

namespace server {

/// A profile under the app's field names. The defaults are those of a user who has not registered.
struct Profile {
    std::string greeting = "よろしくお願いします。";
    std::string charaId = "0000";
    std::string mascotId = "0000";
    int roomId = 1;
    std::string userName = "unkownunkownunkown";
    int birthdayMonth = 1;
    std::string area = "地球";
    RECORD(greeting, charaId, mascotId, roomId, userName, birthdayMonth, area)
};

namespace users {

/// A user with the default profile, the starting wallet and full stamina, whom no cloud user owns yet.
/// Without `id` it gets a random one.
UserId create(Context& context, std::optional<UserId> id = {});

/// Whether the user exists and has stored a profile. Others should not be shown to anybody.
bool isRegistered(Context& context, UserId user);

/// Refuses when there is no such user.
Profile profile(Context& context, UserId user);

/// Stores the profile unchecked and counts the user as registered from now on.
void saveProfile(Context& context, UserId user, const Profile& profile);

/// Puts the caller's profile into the envelope.
void tellProfile(Call& call);

}  // namespace users
}  // namespace server
