#pragma once

#include "server/core/call.h"

namespace server {

/// Numbered as the app's item ids for them.
enum class Currency { Coin = 1, Dia = 2 };

/// Coins and diamonds. A balance never falls below zero, and a negative amount is refused.
namespace wallet {

/// "coin" or "dia", as requests name them; refuses anything else.
Currency currency(std::string_view name);

int balance(Context& context, UserId user, Currency currency);

/// Refuses with `Error::Limit` what the app's counters could not hold.
void earn(Context& context, UserId user, Currency currency, int amount);

/// Refuses with `Error::Shortage` when the user has less.
void spend(Context& context, UserId user, Currency currency, int amount);

}  // namespace wallet
}  // namespace server
