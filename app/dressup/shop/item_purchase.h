#pragma once

#include "app/prelude.h"
#include "common/shop.h"

namespace app {

using common::shop::ShopBuyJson;

/// The reply of "shoppayment": 1 in a field when the user has too few of that currency.
struct GetServerRoomMassage {
    std::string message;
    int error = 0;
    int coinError = 0;
    int diaError = 0;
    RECORD(message, error, coinError, diaError)
};
using GetServerAccMassage = GetServerRoomMassage;

// The texts that every purchase with coins or diamonds shows, the story shops' included.
namespace purchase_texts {

inline constexpr std::string_view kOfferTitle = "購入";
inline constexpr std::string_view kResultTitle = "購入結果";
inline constexpr std::string_view kCoinShortage =
    "アイテムを購入するコインが不足しています。\nコインはログインボーナスやパズルをクリアすることによって取得することが"
    "できます。";
inline constexpr std::string_view kDiaShortage = "アイテムを購入するダイヤが不足しています。\nダイヤを購入しますか?";

/// "「name」を…購入しますか？" with a line for each price whose text is not `unsold`.
std::string offer(std::string_view name, std::string_view coinText, std::string_view diaText, std::string_view unsold);

/// The balance kept at the tap beside the new one.
std::string result(bool withCoins, int before);

}  // namespace purchase_texts

/// One purchase with coins or diamonds through "shoppayment", from the offer to the result, as the item grids of the
/// two item shops and the icons of the mascot shop run it. Each user states how it differs in `Rules`.
///
/// The purchase dialog's yes pays with coins and its no with diamonds. The server decides; its reply has put the new
/// balances into `StatusKeeper` before `getJson` runs. While a purchase waits for its reply, a second one is not sent.
class ItemPurchase : public Component {
public:
    enum class BuyKind { NOTING, BUY_COIN, BUY_DIA };

    struct Rules {
        /// The offer is closed before the request is sent.
        bool closeOfferFirst = false;
        /// The loading guard covers the request.
        bool guard = false;
        /// The coin and diamond counters of the shop scene are refreshed after a purchase.
        bool refreshCounters = true;
    };

    BuyKind buyKind = BuyKind::NOTING;
    /// The balances when the item was tapped.
    int buyPaiCoinData = 0;
    int buyPaiDiaData = 0;

    void CoinBuyPop() { request(BuyKind::BUY_COIN); }
    void DiaBuyPop() { request(BuyKind::BUY_DIA); }
    void getJson(const std::string& json);
    /// Yes of the diamond shortage: on to the diamond shop.
    void GoingBuyDia();
    void ClosePopUp();
    /// The result dialog.
    void PopUpCreate();

    /// A purchase has been sent and its answer has not come.
    bool waiting() const { return waiting_; }

protected:
    /// Opens the purchase dialog for `text` and remembers what a choice buys.
    void offer(std::string text, std::string category, int id);

    virtual Rules rules() const = 0;
    /// The item is the user's now.
    virtual void bought() = 0;
    /// Replaces the shop by the diamond shop.
    virtual void toDiamondShop() = 0;

private:
    void request(BuyKind kind);
    void unlock();

    ShopBuyJson body_;
    bool offered_ = false;
    bool waiting_ = false;
};

/// Tells the coin and diamond counters of the shop scene, "Coin/CoinText" and "Dia/DiaText", to show the balances.
void refreshCounters();

}  // namespace app
