// The bonus of each day's first "login". It is paid at once, and announced by every "login" until the user has
// reached the home menu, which shows it.

#include <fmt/format.h>

#include "server/core/features.h"
#include "server/core/wallet.h"

namespace server::login_bonus {
namespace {

constexpr Sql kSchema = R"(
    CREATE TABLE login_bonuses (
        user_id INTEGER PRIMARY KEY REFERENCES users,
        days INTEGER NOT NULL,
        last_day TEXT NOT NULL,
        shown INTEGER NOT NULL
    ))";

struct Reward {
    Currency currency;
    int amount;
};

/// One for each day on which the user comes, in a row or not, and then from the top again.
constexpr Reward kCycle[] = {{Currency::Coin, 100}, {Currency::Coin, 150}, {Currency::Dia, 5}, {Currency::Coin, 200},
                             {Currency::Coin, 250}, {Currency::Coin, 300}, {Currency::Dia, 15}};

struct Progress {
    int days = 0;
    std::string lastDay;
    bool shown = true;
    RECORD(days, lastDay, shown)

    Reward reward() const { return kCycle[(days - 1) % std::size(kCycle)]; }
};

struct Present {
    Currency itemId;
    int itemCount;
    std::string itemComment;
    RECORD(itemId, itemCount, itemComment)
};

void payAndAnnounce(Call& call) {
    constexpr Sql kProgress = "SELECT days, last_day AS lastDay, shown FROM login_bonuses WHERE user_id = ?";
    Progress progress = call.db.one<Progress>(kProgress, call.user).value_or(Progress{});
    if (call.today() > progress.lastDay) {
        progress = {progress.days + 1, call.today(), false};
        call.db.run("REPLACE INTO login_bonuses VALUES (?, ?, ?, 0)", call.user, progress.days, progress.lastDay);
        wallet::earn(call, call.user, progress.reward().currency, progress.reward().amount);
    }
    if (progress.shown) return;
    auto [currency, amount] = progress.reward();
    call.tell("loginbonus",
              std::vector{Present{currency, amount, fmt::format("ログイン{}日目のボーナス", progress.days)}});
}

/// Asks before it writes, so that a visit to the home menu that changes nothing only reads.
void markShown(Call& call, Badges&) {
    if (!call.db.any("SELECT 1 FROM login_bonuses WHERE user_id = ? AND NOT shown", call.user)) return;
    call.db.run("UPDATE login_bonuses SET shown = 1 WHERE user_id = ?", call.user);
}

}  // namespace

void install(Features& features) {
    features.migration("login_bonus-1", kSchema);
    features.onLogin.push_back(payAndAnnounce);
    features.onHome.push_back(markShown);
}

}  // namespace server::login_bonus
