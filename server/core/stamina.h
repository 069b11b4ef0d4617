#pragma once

#include "common/credits.h"
#include "server/core/call.h"

namespace server {

/// Puzzle credits under the app's field names.
struct Stamina {
    int stamina = 0;
    std::string staminaTime;  ///< local time from which the next credit is counted
    RECORD(stamina, staminaTime)
};

/// Puzzle credits. Below `kMax` one comes back whenever more than ten minutes have passed, as the app counts them too.
/// Each function gives the state afterwards. Send the count and its time together, or the app counts twice.
namespace stamina {

inline constexpr int kMax = common::credits::kMax;

Stamina current(Context& context, UserId user);

/// Refuses with `Error::Shortage` when the user has fewer.
Stamina spend(Context& context, UserId user, int credits = 1);

/// Bought and given credits may go beyond `kMax`.
Stamina add(Context& context, UserId user, int credits);

}  // namespace stamina
}  // namespace server
