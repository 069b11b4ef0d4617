#pragma once

#include "app/backend/api/request_action.h"
#include "app/dressup/shop/item_purchase.h"

namespace app {

/// One story of a shop's list, with both its prices.
struct BuyStoryListData {
    std::string id;
    std::string title;
    /// Each ends in the talent's code.
    std::vector<std::string> charas;
    int coin = 0;
    int dia = 0;
    std::string file;
    bool read = false;
    bool star = false;
    /// The user does not own it.
    bool lockkey = false;
    RECORD(id, title, charas, coin, dia, file, read, star, lockkey)
};
using BuySSListData = BuyStoryListData;
using BuyEventListData = BuyStoryListData;

/// The reply of "sslist", as the shop reads it.
struct BuySSList {
    std::vector<BuySSListData> sslist;
    int error = 0;
    std::string message;
    int coinError = 0;
    int diaError = 0;
    RECORD(sslist, error, message, coinError, diaError)
};

/// The reply of "advlist", as the shop reads it.
struct BuyEventList {
    std::vector<BuyEventListData> advlist;
    int error = 0;
    std::string message;
    RECORD(advlist, error, message)
};

/// The bodies of "sspayment" and "eventpayment".
struct SSReadJson {
    int ssid = 1;
    std::string kind = "coin";
    RECORD(ssid, kind)
};
struct EventReadJson {
    int eventId = 1;
    std::string kind = "coin";
    RECORD(eventId, kind)
};

/// The replies of both.
using GetSSJson = GetServerRoomMassage;
using GetEventJson = GetServerRoomMassage;

/// What the two story shops' actions share: loading the list, and buying one story with coins or diamonds.
///
/// A refused purchase sets `notBuy` and shows why; a shortage of diamonds offers the diamond shop. One entry of the
/// action's state sends one request, so a refusal is not sent again.
class StoryShopProcess : public RequestAction {
public:
    /// 0 pays with coins, 1 with diamonds.
    graph::Variable<int> buyItemKind;
    /// The story's id.
    graph::Variable<int> buyID;
    graph::Variable<Ref<Object>> coinObj, diaObj;
    /// Written: true after a refused purchase. The graph resets it.
    graph::Variable<bool> notBuy;
    /// The balances when the purchase was sent.
    int coin = 0;
    int dia = 0;

    void GoingBuyDia();
    void ClosePopUp();

protected:
    virtual bool buying() const = 0;
    virtual std::string_view listRequest() const = 0;
    virtual void sendPurchase(std::string kind) = 0;
    /// Keeps the list and writes its length.
    virtual void keepList(const std::string& text) = 0;

private:
    void Set() final;
    void getJson(const std::string& text) final;
    void paid(const std::string& text);
};

/// The chat-story shop's action.
class BuySSProcess : public StoryShopProcess {
public:
    enum class BUY_SS_PROCESS_KIND { GET_SSLIST, BUY_SS };

    /// Empty until the first reply.
    static inline std::optional<BuySSList> buySSList;

    BUY_SS_PROCESS_KIND buySSProcessKind = BUY_SS_PROCESS_KIND::GET_SSLIST;
    graph::Variable<int> SSListNum;

private:
    bool buying() const override { return buySSProcessKind == BUY_SS_PROCESS_KIND::BUY_SS; }
    std::string_view listRequest() const override { return "sslist"; }
    void sendPurchase(std::string kind) override { post("sspayment", SSReadJson{*buyID, std::move(kind)}); }
    void keepList(const std::string& text) override;
};

/// The adventure-story shop's action.
class BuyEventProcess : public StoryShopProcess {
public:
    enum class BUY_EVENT_PROCESS_KIND { GET_EVENTLIST, BUY_EVENT };

    static inline std::optional<BuyEventList> buyEventList;

    BUY_EVENT_PROCESS_KIND buyEventProcessKind = BUY_EVENT_PROCESS_KIND::GET_EVENTLIST;
    graph::Variable<int> EventListNum;

private:
    bool buying() const override { return buyEventProcessKind == BUY_EVENT_PROCESS_KIND::BUY_EVENT; }
    std::string_view listRequest() const override { return "advlist"; }
    void sendPurchase(std::string kind) override { post("eventpayment", EventReadJson{*buyID, std::move(kind)}); }
    void keepList(const std::string& text) override;
};

/// A graph's action that writes the purchase question for one row: its cast, then both prices.
class GetTalentName : public graph::Action {
public:
    graph::Variable<std::string> title;
    /// The row's price texts, which hold the words "コイン" and "ダイヤ".
    graph::Variable<std::string> coinText, diaText;
    graph::Variable<int> myNuber;
    /// Reads the chat stories, or else the adventures.
    bool flag = true;

    /// The question for a cast and two price texts.
    static std::string question(const std::vector<std::string>& charas, std::string_view coinText,
                                std::string_view diaText);

private:
    void onEnter() override;
};

/// A story shop's canvas, of chat stories or of adventures.
void buildStoryShop(Object& canvas, bool chat);

}  // namespace app
