/*
 * Builds a story shop and runs it as a state machine. "Fetch" loads the list, "Rows" and "Row"
 * turn it into cards, and "Idle" waits for a tap. "Question" and "Offer" then ask how to pay,
 * "Buy" sends the payment, and "Bought" or "Refused" leads back to "Idle". The states share the
 * machine's variables, while the loaded list sits in a static member that `storiesOf` reads, so a
 * story is passed around as its index in that list.
 */
#include "app/dressup/shop/story_shops.h"

#include "app/backend/api/api_connect_manager.h"
#include "app/dressup/shop/item_purchase.h"
#include "app/dressup/shop/item_shop_event.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/kit/kit.h"
#include "app/frame/state/status_keeper.h"
#include "app/profile/roster/talent_data_conveter.h"
#include "app/story/lists/story_row.h"

namespace app {
namespace {

constexpr int kNamedCast = 3;
/// The diamond's own colour, which the favourite talent does not tint.
constexpr Color kDiamondBlue = Color::hex(0x4a9bea);

// Removes every occurrence of `word`: "ダイヤ30" without "ダイヤ" is "30". `word` must not be empty,
// since an empty one is found again at the same place and the loop would not end.
std::string without(std::string text, std::string_view word) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) text.erase(at, word.size());
    return text;
}

// Null until the first reply has been kept. References into the list hold only until `keepList`
// replaces it.
const std::vector<BuyStoryListData>* storiesOf(bool chat) {
    if (chat) return BuySSProcess::buySSList ? &BuySSProcess::buySSList->sslist : nullptr;
    return BuyEventProcess::buyEventList ? &BuyEventProcess::buyEventList->advlist : nullptr;
}

// Serves both a card built for a story already owned and one whose purchase has just succeeded, so
// the two look the same.
void showOwned(Object& row) {
    row.child("Lock").setActive(false);
    row.child("Prices").setActive(false);
    row.child("Owned").setActive(true);
    row.child("Button").get<Button>().interactable = false;
}

/// A story's card with its cast, its prices and, once it is the user's, the mark "購入済み".
Object& addStoryRow(Object& list, bool chat, const BuyStoryListData& story, Callback<> offer) {
    const common::StoryKind kind = chat ? common::StoryKind::Chat : common::StoryKind::Adventure;
    Object& row = Template{"Story", buildStoryRow}.instantiate(&list);
    // "Bought" finds the card again by this name, so the two spellings must agree.
    row.name = "Story" + story.id;
    row.child("Image").get<Image>().sprite = storyTile(kind);
    fillStoryRow(row, story.title, story.charas);
    at::top(16, 92, 190, 196).applyTo(row.child("Text"));

    Object& prices = kit::column(row, "Prices", at::topRight({20, 22}, {168, 96}), {.spacing = 12});
    kit::chip(prices, "Coin", at::inColumn(42), fmt::format("コイン{}", story.coin), kit::kGold);
    kit::chip(prices, "Dia", at::inColumn(42), fmt::format("ダイヤ{}", story.dia), kDiamondBlue);
    kit::chip(row, "Owned", at::topRight({20, 22}, {150, 42}), "購入済み", kit::kSecondary);
    row.child("Owned").setActive(false);
    row.child("Lock").setActive(story.lockkey);
    row.child("Button").get<Button>().onClick.add(std::move(offer));
    // `lockkey` is true while the story is not owned, so an unlocked one goes straight to the
    // owned look.
    if (!story.lockkey) showOwned(row);

    std::vector<PictureName> pictures;
    Object& icons = row.child("Icons");
    // Stops at the first hidden icon, so the icons in use must come first. That keeps picture `i`
    // matched to icon `i`, which the callback below relies on.
    for (int i = 0; i < icons.childCount() && icons.child(i).active(); ++i)
        pictures.push_back(castPicture(kind, icons.child(i).name));
    loadPictures(pictures, {&row, [&row](const std::vector<Sprite>& sprites) {
                                for (size_t i = 0; i < sprites.size(); ++i)
                                    showCastPicture(row.child("Icons").child(static_cast<int>(i)), sprites[i]);
                            }});
    return row;
}

}  // namespace

// One entry sends one request: the list, or a payment when `buying()` says so. `getJson` makes the
// same test to decide how to read the reply.
void StoryShopProcess::Set() {
    if (!buying()) {
        post(listRequest());
        APIConnectManager::Instance().LoadingAnimeStart();
        return;
    }
    // The balances are noted before the payment goes out, because `paid` builds the result text
    // from them once the reply is in.
    coin = StatusKeeper::Coin;
    dia = StatusKeeper::Dia;
    APIConnectManager::Instance().LoadingAnimeStart();
    sendPurchase(*buyItemKind == 1 ? "dia" : "coin");
}

void StoryShopProcess::getJson(const std::string& text) {
    APIConnectManager::Instance().LoadingAnimeEnd();
    if (buying()) return paid(text);
    keepList(text);
    *coinObj = Object::find("Coin");
    *diaObj = Object::find("Dia");
}

// Only a 1 in `coinError` or `diaError` counts as a refusal. The refusal is handed to the graph
// through `notBuy`, which "Bought" tests before it marks the card.
void StoryShopProcess::paid(const std::string& text) {
    const auto reply = json::tryRead<GetSSJson>(text).value_or(GetSSJson{});
    auto& dialogs = PopUpManager::Instance();
    if (reply.coinError != 1 && reply.diaError != 1) {
        const bool withCoins = *buyItemKind == 0;
        // The purchase dialog is closed before the result opens; the other order would risk
        // closing the result.
        dialogs.PopUpClose();
        dialogs.PopUpMessage(purchase_texts::result(withCoins, withCoins ? coin : dia), purchase_texts::kResultTitle);
        refreshCounters();
        return;
    }
    *notBuy = true;
    // Lack of coins only gets a message, while lack of diamonds gives a choice whose second
    // callback opens the diamond shop and whose other two just close the dialog.
    if (reply.coinError == 1) dialogs.PopUpMessage(purchase_texts::kCoinShortage, purchase_texts::kResultTitle);
    if (reply.diaError == 1) {
        dialogs.PopUpChoice(purchase_texts::kDiaShortage, purchase_texts::kResultTitle,
                            {&owner(), [this] { ClosePopUp(); }}, {&owner(), [this] { GoingBuyDia(); }},
                            {&owner(), [this] { ClosePopUp(); }});
    }
}

void StoryShopProcess::GoingBuyDia() {
    PopUpManager::Instance().PopUpClose();
    if (ItemShopEvent* shops = ItemShopEvent::find()) shops->GoingBuyDia();
    APIConnectManager::Instance().LoadingAnimeStart();
}

void StoryShopProcess::ClosePopUp() { PopUpManager::Instance().PopUpClose(); }

void BuySSProcess::keepList(const std::string& text) {
    // A reply that cannot be read becomes an empty list, so the count is 0 and no cards are made,
    // yet `storiesOf` no longer returns null.
    buySSList = json::tryRead<BuySSList>(text).value_or(BuySSList{});
    *SSListNum = std::ssize(buySSList->sslist);
}

void BuyEventProcess::keepList(const std::string& text) {
    buyEventList = json::tryRead<BuyEventList>(text).value_or(BuyEventList{});
    *EventListNum = std::ssize(buyEventList->advlist);
}

// Names at most `kNamedCast` talents and sums up the rest: a cast of five gives three names joined
// by "/" and then "/ほか". The price texts lose their leading word because the line already has it,
// so "コイン500" ends up as "コイン : 500枚".
std::string GetTalentName::question(const std::vector<std::string>& charas, std::string_view coinText,
                                    std::string_view diaText) {
    std::string text = "登場タレント : ";
    for (int i = 0; i < std::min<int>(kNamedCast, charas.size()); ++i) {
        if (i > 0) text += "/";
        text += TalentDataConveter::Convert2(charas[i]);
    }
    if (charas.size() > kNamedCast) text += "/ほか";
    text += "\nをダイヤとコインのどちらで購入しますか？\n\n";
    text += fmt::format("ダイヤ : {}個\n", without(std::string(diaText), "ダイヤ"));
    text += fmt::format("コイン : {}枚", without(std::string(coinText), "コイン"));
    return text;
}

void GetTalentName::onEnter() {
    const auto* stories = storiesOf(flag);
    static const std::vector<std::string> kNobody;
    // An index outside the list, or a list not loaded yet, gives a question without names instead
    // of a bad access. The prices are still written.
    const bool there = stories && *myNuber >= 0 && *myNuber < std::ssize(*stories);
    *title = question(there ? (*stories)[*myNuber].charas : kNobody, *coinText, *diaText);
    finish();
}

void buildStoryShop(Object& canvas, bool chat) {
    at::fill().applyTo(canvas);
    Object& list = kit::scrollColumn(canvas, "List", at::fill(0, 0, 0, 140), {.spacing = 20, .margin = 0});
    kit::button(canvas, "Back", at::bottomCentre(26, {300, kit::kTouch}), "もどる", {}, kit::Style::Secondary,
                "arrow_back")
        .object()
        .add<ShopEventBack>();

    // States and actions share data through these variables: a handle copied into a lambda or an
    // action still refers to the machine's one value.
    auto& machine = canvas.add<graph::Machine>(chat ? "SSShop" : "EventShop");
    const auto count = machine.variable<int>("count");
    const auto row = machine.variable<int>("row");
    const auto chosen = machine.variable<int>("myNuber");
    const auto buyID = machine.variable<int>("buyID");
    const auto kind = machine.variable<int>("buyItemKind");
    const auto title = machine.variable<std::string>("title");
    const auto coinText = machine.variable<std::string>("coinText");
    const auto diaText = machine.variable<std::string>("diaText");
    const auto notBuy = machine.variable<bool>("notBuy");
    const auto coinObj = machine.variable<Ref<Object>>("coinObj");
    const auto diaObj = machine.variable<Ref<Object>>("diaObj");

    // The loading action and the paying one get the same handles. What tells them apart is the
    // process kind, which stays at its default for loading.
    const auto configure = [&](StoryShopProcess& action) {
        action.buyItemKind = kind;
        action.buyID = buyID;
        action.coinObj = coinObj;
        action.diaObj = diaObj;
        action.notBuy = notBuy;
    };
    graph::State& fetch = machine.state("Fetch").then("Rows");
    // A failed request goes back to "Idle", so the user can tap a card and try again.
    graph::State& buy = machine.state("Buy").then("Bought").on(RequestAction::kFailed, "Idle");
    if (chat) {
        auto& lister = fetch.add<BuySSProcess>();
        lister.SSListNum = count;
        configure(lister);
        auto& purchase = buy.add<BuySSProcess>();
        purchase.buySSProcessKind = BuySSProcess::BUY_SS_PROCESS_KIND::BUY_SS;
        configure(purchase);
    } else {
        auto& lister = fetch.add<BuyEventProcess>();
        lister.EventListNum = count;
        configure(lister);
        auto& purchase = buy.add<BuyEventProcess>();
        purchase.buyEventProcessKind = BuyEventProcess::BUY_EVENT_PROCESS_KIND::BUY_EVENT;
        configure(purchase);
    }

    // "Row" leads back here after each card, which is what moves the loop on; when the count is
    // used up, "Idle" takes over.
    machine.state("Rows").forEach(count, row, "Row").then("Idle");
    machine.state("Row")
        .call([&list, &machine, chat, row, chosen] {
            // The index is copied because `row` changes as the loop goes on, while the tap handler
            // must keep the number of its own card.
            const int index = *row;
            addStoryRow(list, chat, storiesOf(chat)->at(index), {&machine, [&machine, chosen, index] {
                                                                     *chosen = index;
                                                                     machine.send("OFFER");
                                                                 }});
        })
        .then("Rows");

    machine.state("Idle").on("OFFER", "Question");
    // The call fills the price texts that `GetTalentName` then reads, so it has to stay ahead of
    // that action. It also sets `buyID`, which the payment sends.
    auto& question = machine.state("Question")
                         .call([chat, chosen, buyID, coinText, diaText] {
                             const BuyStoryListData& story = storiesOf(chat)->at(*chosen);
                             *buyID = std::atoi(story.id.c_str());
                             *coinText = fmt::format("コイン{}", story.coin);
                             *diaText = fmt::format("ダイヤ{}", story.dia);
                         })
                         .then("Offer")
                         .add<GetTalentName>();
    question.title = title;
    question.coinText = coinText;
    question.diaText = diaText;
    question.myNuber = chosen;
    question.flag = chat;

    // Makes the handler for one way to pay, 0 for coins and 1 for diamonds. The kind is stored
    // before "BUY" is sent, because `Set` reads it on entering "Buy".
    const auto pay = [&machine, kind](int with) {
        return Callback<>{&machine, [&machine, kind, with] {
                              *kind = with;
                              machine.send("BUY");
                          }};
    };
    machine.state("Offer")
        .call([&machine, title, pay] {
            PopUpManager::Instance().PopUpBuyItem(*title, purchase_texts::kOfferTitle, machine.sender("CANCEL"), pay(0),
                                                  pay(1));
        })
        .on("BUY", "Buy")
        .on("CANCEL", "Idle");
    // The branch comes first, so a refused purchase never reaches the call that marks the card as
    // owned.
    machine.state("Bought")
        .branch([notBuy] { return *notBuy; }, "Refused")
        .call([&list, chat, chosen] {
            const BuyStoryListData& story = storiesOf(chat)->at(*chosen);
            showOwned(list.child("Story" + story.id));
        })
        .then("Idle");
    // Without this reset the next successful purchase would also be taken for a refused one.
    machine.state("Refused").call([notBuy] { *notBuy = false; }).then("Idle");
}

}  // namespace app
