// The daily fortune: a lucky and an unlucky month drawn once for each user and day, and now and then a lucky coin.

#include "common/fortune.h"
#include "server/core/features.h"
#include "server/core/users.h"
#include "server/core/wallet.h"

namespace server::fortune {
namespace {

using namespace common::fortune;

constexpr Sql kSchema = R"(
    CREATE TABLE fortunes (
        user_id INTEGER PRIMARY KEY REFERENCES users,
        day TEXT NOT NULL,
        lucky INTEGER NOT NULL,
        unlucky INTEGER NOT NULL
    ))";

struct Drawn {
    std::string day;
    int lucky = 0, unlucky = 0;
    RECORD(day, lucky, unlucky)
};

LuckyUnlucky oracle(Call& call) {
    constexpr Sql kToday = "SELECT day, lucky, unlucky FROM fortunes WHERE user_id = ?";
    LuckyUnlucky reply;
    Drawn drawn = call.db.one<Drawn>(kToday, call.user).value_or(Drawn{});
    if (drawn.day != call.today()) {
        const int lucky = call.random(1, 12);
        // Another month than the lucky one.
        const int unlucky = (lucky + call.random(0, 10)) % 12 + 1;
        drawn = {call.today(), lucky, unlucky};
        call.db.run("REPLACE INTO fortunes VALUES (?, ?, ?, ?)", call.user, drawn.day, drawn.lucky, drawn.unlucky);
        reply.todayFirst = true;

        // Paid with the day's first draw, so asking again the same day brings no second coin.
        const bool ownMonth = users::profile(call, call.user).birthdayMonth == lucky;
        reply.luckyCoin = ownMonth || call.random(1, kLuckyCoinOdds) == 1;
        if (reply.luckyCoin) wallet::earn(call, call.user, Currency::Coin, kLuckyCoinValue);
    }
    reply.divination = {std::to_string(drawn.lucky), std::to_string(drawn.unlucky)};
    return reply;
}

}  // namespace

void install(Features& features) {
    features.migration("fortune-1", kSchema);
    features.request("oracle", oracle);
}

}  // namespace server::fortune
