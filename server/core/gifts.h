#pragma once

#include <chrono>

#include "server/core/call.h"

namespace server {

/// Something for a user's gift box. It is paid out when the user takes it, not when it is given.
struct Gift {
    /// The first three are numbered as the app's item ids for them.
    enum class Kind { Coin = 1, Dia = 2, Credit = 3, Item = 4 };

    Kind kind = Kind::Coin;
    int count = 1;
    /// For `Kind::Item`: an accessory, a piece of furniture or a mascot, by its id among the `belongings`.
    int item = 0;
    /// Shown on its row in the box.
    std::string comment;
    /// Nobody for a gift from the system. A credit from a user is also one of the receiver's notices.
    std::optional<UserId> sender;
    /// How long it can be taken.
    std::chrono::seconds lifetime = std::chrono::days(30);
};

namespace gifts {

void give(Context& context, UserId receiver, const Gift& gift);

}  // namespace gifts
}  // namespace server
