#include "server/core/stamina.h"

namespace server::stamina {
namespace {

constexpr int kMostAtOnce = 9999;

struct Stored {
    int credits = 0;
    std::int64_t since = 0;
    RECORD(credits, since)
};

Stored regenerated(Context& context, UserId user) {
    auto stored =
        found(context.db.one<Stored>("SELECT stamina AS credits, stamina_time AS since FROM users WHERE id = ?", user));
    std::int64_t now = context.unixNow();
    const int regained = common::credits::regained(stored.credits, now - stored.since);
    stored.credits += regained;
    stored.since += regained * common::credits::kSecondsEach;
    // Time spent full earns nothing, and a clock that was put back must not make the user wait for it.
    if (stored.credits >= kMax || stored.since > now) stored.since = now;
    return stored;
}

Stamina change(Context& context, UserId user, int difference) {
    Stored stored = regenerated(context, user);
    stored.credits += difference;
    require(stored.credits >= 0, Error::Shortage, "クレジットが足りません。");
    context.db.run("UPDATE users SET stamina = ?, stamina_time = ? WHERE id = ?", stored.credits, stored.since, user);
    return {stored.credits, platform::clock::format(platform::clock::fromUnixSeconds(stored.since))};
}

}  // namespace

Stamina current(Context& context, UserId user) { return change(context, user, 0); }

Stamina spend(Context& context, UserId user, int credits) {
    return change(context, user, -inRange(credits, 0, kMostAtOnce));
}

Stamina add(Context& context, UserId user, int credits) {
    return change(context, user, inRange(credits, 0, kMostAtOnce));
}

}  // namespace server::stamina
