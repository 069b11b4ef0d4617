#include "server/core/wallet.h"

#include <limits>

namespace server::wallet {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();

void setBalance(Context& context, UserId user, Currency currency, int amount) {
    constexpr Sql kCoin = "UPDATE users SET coin = ? WHERE id = ?";
    constexpr Sql kDia = "UPDATE users SET dia = ? WHERE id = ?";
    context.db.run(currency == Currency::Coin ? kCoin : kDia, amount, user);
}

}  // namespace

Currency currency(std::string_view name) {
    require(name == "coin" || name == "dia");
    return name == "coin" ? Currency::Coin : Currency::Dia;
}

int balance(Context& context, UserId user, Currency currency) {
    return found(
        context.db.one<int>("SELECT iif(?, coin, dia) FROM users WHERE id = ?", currency == Currency::Coin, user));
}

void earn(Context& context, UserId user, Currency currency, int amount) {
    int held = balance(context, user, currency);
    require(inRange(amount, 0, kMost) <= kMost - held, Error::Limit, "これ以上持つことができません。");
    setBalance(context, user, currency, held + amount);
}

void spend(Context& context, UserId user, Currency currency, int amount) {
    int held = balance(context, user, currency);
    require(inRange(amount, 0, kMost) <= held, Error::Shortage,
            currency == Currency::Coin ? "コインが足りません。" : "ダイヤが足りません。");
    setBalance(context, user, currency, held - amount);
}

}  // namespace server::wallet
