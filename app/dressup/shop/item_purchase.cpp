/*
 * Runs one purchase at a time from the offer dialog to the result dialog. `offer` keeps the
 * balances and the request body, a choice in the dialog leads to `request`, and the server's reply
 * arrives in `getJson`, which shows a shortage or hands the item over through `bought` and shows
 * the result. `offered_` says that a choice may be sent, `waiting_` that one is under way, and the
 * derived class's `rules` decide what happens around these steps.
 */
#include "app/dressup/shop/item_purchase.h"

#include "app/backend/api/api.h"
#include "app/backend/api/api_connect_manager.h"
#include "app/dressup/shop/have_coin_dia.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/state/status_keeper.h"

namespace app {

namespace purchase_texts {

// The prices are compared as text, so "0" and "" are different marks. With `unsold` "0", coins
// "300" and diamonds "0", only the coin line is written; with `unsold` "" both lines are.
std::string offer(std::string_view name, std::string_view coinText, std::string_view diaText, std::string_view unsold) {
    std::string text = fmt::format("「{}」を\nダイヤとコインのどちらで\n購入しますか？\n\n", name);
    if (diaText != unsold) text += fmt::format("ダイヤ: {}個\n", diaText);
    if (coinText != unsold) text += fmt::format("コイン: {}枚", coinText);
    return text;
}

// Reads the new balance at the time of the call, so it has to run after `StatusKeeper` was
// updated: 500 coins before and 200 now give "500コイン→200コイン".
std::string result(bool withCoins, int before) {
    return withCoins ? fmt::format("購入が正常に完了しました。\n{}コイン→{}コイン", before, StatusKeeper::Coin)
                     : fmt::format("購入が正常に完了しました。\n{}ダイヤ→{}ダイヤ", before, StatusKeeper::Dia);
}

}  // namespace purchase_texts

void refreshCounters() {
    for (const char* path : {"Coin/CoinText", "Dia/DiaText"}) {
        // A counter that the scene does not have is skipped.
        const Ref<Object> counter = Object::find(path);
        if (counter) counter->get<HaveCoinDia>().UpdateCoinDia();
    }
}

void ItemPurchase::offer(std::string text, std::string category, int id) {
    // A new offer during a request would overwrite the body and the balances that the result
    // dialog and the log still need.
    if (waiting_) return;
    buyPaiDiaData = StatusKeeper::Dia;
    buyPaiCoinData = StatusKeeper::Coin;
    body_.category = std::move(category);
    body_.id = id;
    offered_ = true;
    PopUpManager::Instance().PopUpBuyItem(text, purchase_texts::kOfferTitle, {}, {this, &ItemPurchase::CoinBuyPop},
                                          {this, &ItemPurchase::DiaBuyPop});
}

void ItemPurchase::request(BuyKind kind) {
    // The offer may still be open; one tap sends one request.
    if (waiting_ || !offered_) return;
    const Rules rule = rules();
    if (rule.closeOfferFirst) PopUpManager::Instance().PopUpClose();
    buyKind = kind;
    body_.kind = kind == BuyKind::BUY_COIN ? "coin" : "dia";
    // Raised before the post, so that `getJson` or `unlock` can only lower it afterwards.
    waiting_ = true;
    api::post("shoppayment", body_, {this, &ItemPurchase::getJson}, {this, &ItemPurchase::unlock});
    if (rule.guard) APIConnectManager::Instance().LoadingAnimeStart();
}

// Leaves `offered_` and the body alone, so the same offer can be sent again.
void ItemPurchase::unlock() { waiting_ = false; }

void ItemPurchase::getJson(const std::string& json) {
    waiting_ = false;
    if (rules().guard) APIConnectManager::Instance().LoadingAnimeEnd();
    const auto reply = json::tryRead<GetServerRoomMassage>(json).value_or(GetServerRoomMassage{});
    auto& dialogs = PopUpManager::Instance();
    if (reply.coinError == 1) dialogs.PopUpMessage(purchase_texts::kCoinShortage, purchase_texts::kResultTitle);
    if (reply.diaError == 1) {
        dialogs.PopUpChoice(purchase_texts::kDiaShortage, purchase_texts::kResultTitle,
                            {this, &ItemPurchase::ClosePopUp}, {this, &ItemPurchase::GoingBuyDia},
                            {this, &ItemPurchase::ClosePopUp});
    }
    // After a shortage the offer still stands and nothing is handed over.
    if (reply.coinError == 1 || reply.diaError == 1) return;

    // From here a further tap in the old dialog sends nothing until `offer` runs again.
    offered_ = false;
    bought();
    if (rules().refreshCounters) refreshCounters();
    PopUpCreate();
    // Replies stay out of the log.
    logs::debug("Bought {} {} with {}", body_.category, body_.id, body_.kind);
}

void ItemPurchase::PopUpCreate() {
    const bool withCoins = buyKind == BuyKind::BUY_COIN;
    auto& dialogs = PopUpManager::Instance();
    // Under rules without `closeOfferFirst`, the offer has not been closed by `request`.
    dialogs.PopUpClose();
    dialogs.PopUpMessage(purchase_texts::result(withCoins, withCoins ? buyPaiCoinData : buyPaiDiaData),
                         purchase_texts::kResultTitle);
}

void ItemPurchase::GoingBuyDia() {
    PopUpManager::Instance().PopUpClose();
    toDiamondShop();
    APIConnectManager::Instance().LoadingAnimeStart();
}

void ItemPurchase::ClosePopUp() { PopUpManager::Instance().PopUpClose(); }

}  // namespace app
