#pragma once

#include "app/backend/api/request_action.h"
#include "app/backend/store/app_store.h"
#include "common/shop.h"
#include "engine/ui/text.h"

namespace app {

using common::shop::BuyCoinData, common::shop::BuyDiaListData, common::shop::PurchaseParam;

/// The reply of "coinshop". `pushButtonID` is the chosen pack, written by the screen.
struct BuyCoinList {
    std::vector<BuyCoinData> coinlist;
    int error = 0;
    std::string message;
    int pushButtonID = 0;
    RECORD(coinlist, error, message, pushButtonID)
};

/// The body of "chargecoin".
struct TestSendCharageCoin {
    int id = 0;
    RECORD(id)
};

/// The reply of "diashop". `confirm` asks for the user's age band now.
struct BuyDiaList {
    std::vector<BuyDiaListData> dialist;
    bool confirm = false;
    int error = 0;
    std::string message;
    RECORD(dialist, confirm, error, message)
};

/// The body of "shopconfirm": the age band, 1, 2 or 3.
struct ConfirmSampleJson {
    int kind = 1;
    RECORD(kind)
};

/// A graph's action that loads the coin packs, or exchanges diamonds for the chosen one.
class BuyCoinProcess : public RequestAction {
public:
    enum class BuyCoinKind { GET_DATA, SET_DATA };

    /// The latest list; empty from the start.
    static inline BuyCoinList buyCoinList;

    BuyCoinKind footProcessKind = BuyCoinKind::GET_DATA;
    /// This action has asked for the list.
    bool flag = false;
    TestSendCharageCoin testSendCharageCoin;

private:
    void Set() override;
    void getJson(const std::string& text) override;
};

/// A graph's action that puts one field of a coin pack into a text, or reads the chosen pack's id from one.
class BuyCoinSetting : public graph::Action {
public:
    enum class BuyCoinSettingText { TITLE, ID, CHANGE_COIN, PAY_DIA, PUSH_BUTTON };

    /// The object whose text it uses; none is the graph's owner.
    graph::Variable<Ref<Object>> gameObject;
    Ref<Text> uiText;
    /// The row of `coinlist`.
    graph::Variable<int> i;
    BuyCoinSettingText settingText = BuyCoinSettingText::TITLE;

private:
    void onEnter() override;
};

/// A graph's action that loads the diamond packs, or asks the store to sell one.
class BuyDiaProcess : public RequestAction {
public:
    enum class BUY_DIA_PROCESS_KIND { GET_EVENTLIST, BUY_EVENT };

    /// Empty until the first "diashop" reply.
    static inline std::optional<BuyDiaList> buyDiaList;

    BUY_DIA_PROCESS_KIND buyDiaProcessKind = BUY_DIA_PROCESS_KIND::GET_EVENTLIST;
    /// The row of `dialist` to buy.
    graph::Variable<int> buyID;
    graph::Variable<int> buyItemKind;
    /// Written: the number of packs.
    graph::Variable<int> DiaListNum;
    graph::Variable<Ref<Object>> coinObj, diaObj;

private:
    void Set() override;
    void getJson(const std::string& text) override;
};

/// On the object "IAPManager" of the diamond shop: hands the packs to the app store, and sends every purchase's receipt
/// to the server, confirming it to the store only once the server has credited it.
class StoreTest : public StoreListener {
public:
    using EventCallback = Callback<>;

    /// The store's public key; the setting "store.public_key" unless it is set.
    static inline std::string publicKey;

    Ref<AppStore> Controller;
    /// The purchase whose receipt is being sent.
    StorePurchase product;
    /// The product last asked for in this run.
    std::string diaIdNam;
    EventCallback eventCallback;

    void Init() { Initialize(); }
    void Initialize();
    void Purchase(const std::string& productID);

    void OnInitialized() override;
    void OnInitializeFailed(std::string_view reason) override;
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(std::string_view productId, std::string_view reason) override;
    void getPurchaseJson(const std::string& json);

private:
    /// The diamonds before the receipt was sent.
    int diaBefore_ = 0;
};

/// On the age dialog: sends the band that the user taps, and closes once the server has it.
class AgeSettings : public Component {
public:
    ConfirmSampleJson confirmSampleJson;

    void Age15() { send(1); }
    void Age16() { send(2); }
    void Age20() { send(3); }

private:
    void send(int band);
    void getJson(const std::string& json);
};

/// The canvases of the two shops and the template "PopUp/AgeConfirmation".
void buildCoinCanvas(Object& canvas);
void buildDiaCanvas(Object& canvas);
void buildAgeConfirmation(Object& dialog);

}  // namespace app
