#pragma once

#include "app/prelude.h"

/// Buying more friend places, which the server offers when an approval finds the user's list full.
namespace app::friendPlaces {

inline constexpr const char* kBoughtText = "5ダイヤ消費してフレンド枠を5人分追加しました。";

/// Puts the server's `message` to the user, over whatever dialog is open, and on yes buys the places.
void offer(std::string_view message, Callback<> bought);

}  // namespace app::friendPlaces
