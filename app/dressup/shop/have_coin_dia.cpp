/*
 * Keeps a label's number in step with the user's balance by comparing the two on each update, and
 * builds the counter pill that carries such a label.
 */
#include "app/dressup/shop/have_coin_dia.h"

#include "app/frame/kit/kit.h"
#include "app/frame/state/status_keeper.h"

namespace app {

void HaveCoinDia::UpdateCoinDia() {
    if (!num) num = &object().get<Text>();
    shown_ = held();
    num->text = std::to_string(shown_);
}

// Comparing here means that code which changes a balance need not know about the label.
void HaveCoinDia::update() {
    if (held() != shown_) UpdateCoinDia();
}

int HaveCoinDia::held() const { return haveKind == HaveKind::COIN ? StatusKeeper::Coin : StatusKeeper::Dia; }

void HaveCoinDia::onDestroy() {
    if (num) num->destroy();
}

HaveCoinDia& addCoinDiaCounter(Object& parent, HaveCoinDia::HaveKind kind, const Place& place) {
    const bool coin = kind == HaveCoinDia::HaveKind::COIN;
    const std::string name = coin ? "Coin" : "Dia";
    Object& number = kit::counter(parent, name, place, coin ? "Kit/coin" : "Kit/dia").object();
    number.name = name + "Text";
    auto& counter = number.add<HaveCoinDia>();
    counter.haveKind = kind;
    return counter;
}

}  // namespace app
