// The puzzle's credits: buying a recovery, and sending one to every friend once a day.

#include "server/core/features.h"
#include "server/core/friendships.h"
#include "server/core/gifts.h"
#include "server/core/stamina.h"
#include "server/core/users.h"
#include "server/core/wallet.h"

namespace server::credits {
namespace {

using namespace common::credits;

struct Recovery {
    std::string kind;
    RECORD(kind)
};

// The limit applies to the total after the recovery, so landing exactly on `kMostBought` is
// allowed. Payment comes after that check, so a refused recovery charges nothing.
Stamina recover(Call& call, const Recovery& body) {
    const Currency currency = wallet::currency(body.kind);
    const Stamina after = stamina::add(call, call.user, kPerRecovery);
    require(after.stamina <= kMostBought, Error::Limit, "これ以上クレジットを回復できません。");
    wallet::spend(call, call.user, currency, currency == Currency::Coin ? kRecoveryCoins : kRecoveryDiamonds);
    return after;
}

// The table holds one row per user with the last day of sending, so a row from an earlier day does
// not count.
bool sentToday(Call& call) {
    return call.db.any("SELECT 1 FROM credit_sendings WHERE user_id = ? AND day = ?", call.user, call.today());
}

void sendToFriends(Call& call) {
    require(!sentToday(call), Error::Already, "今日はもうクレジットを送りました。");
    const std::vector<UserId> friends = friendships::of(call, call.user);
    // Failing here, before the day is recorded, lets a user without friends still send later the
    // same day once they have one.
    require(!friends.empty(), Error::NotFound, "クレジットを送るフレンドがいません。");

    const Gift gift{.kind = Gift::Kind::Credit,
                    .comment = users::profile(call, call.user).userName + "さんからのプレゼント",
                    .sender = call.user};
    for (const UserId receiver : friends) gifts::give(call, receiver, gift);
    // Replaces the user's row from an earlier day, as `user_id` is the primary key.
    call.db.run("INSERT OR REPLACE INTO credit_sendings (user_id, day) VALUES (?, ?)", call.user, call.today());
}

}  // namespace

void install(Features& features) {
    features.migration(
        "credits-1", "CREATE TABLE credit_sendings (user_id INTEGER PRIMARY KEY REFERENCES users, day TEXT NOT NULL)");
    features.request("useStaminaItem", recover);
    features.request("presentcredit", sendToFriends);
    // Runs for replies in general, so the app sees 0 as soon as the sending has been recorded.
    features.onReply.push_back([](Call& call) { call.tell("creditPossible", sentToday(call) ? 0 : 1); });
}

}  // namespace server::credits
