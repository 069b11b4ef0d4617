#pragma once

#include "platform/crypto.h"
#include "server/core/call.h"

/// Which cloud user an account belongs to, and the cipher pair that its requests prove themselves with.
namespace server::sessions {

/// The cloud user that a request's "idToken" proves. Only a staging server takes a bare cloud user id.
std::optional<std::string> cloudUser(const Context& context, std::string_view idToken);

std::optional<UserId> accountOf(Context& context, std::string_view uid);

/// The same, with a new account for a cloud user who has none. Refuses with `Error::Moved`, and makes none, when the
/// cloud user's account was handed to another one.
UserId accountFor(Context& context, std::string_view uid);

std::optional<platform::crypto::CipherPair> pairOf(Context& context, UserId user);

/// Gives the user a fresh pair, which ends the old one, and puts it into the envelope with the id and the profile.
/// If that reply is lost, the app's next request is answered with "error100" and it signs in again.
void begin(Call& call);

/// Hands `account` to the cloud user `uid`. Its old owner loses it and counts as moved away, and the account that
/// `uid` had is left ownerless.
void handOver(Context& context, UserId account, std::string_view uid);

}  // namespace server::sessions
