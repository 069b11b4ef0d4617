#include "app/dressup/shop/have_coin_dia.h"

#include "app/frame/state/status_keeper.h"

namespace app {

void HaveCoinDia::UpdateCoinDia() {
    if (!num) num = &object().get<Text>();
    num->text = std::to_string(haveKind == HaveKind::COIN ? StatusKeeper::Coin : StatusKeeper::Dia);
}

void HaveCoinDia::onDestroy() {
    if (num) num->destroy();
}

}  // namespace app
