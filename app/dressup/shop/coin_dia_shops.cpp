/*
 * Runs the coin shop and the diamond shop as state graphs that fetch a list, build a card for each
 * pack and then idle until a button sends "BUY". A coin pack is exchanged by the server in one
 * request, and its id travels from a hidden text on the card through `pushButtonID`. A diamond
 * pack goes to the store first; the server then gets the receipt, and the store's purchase is
 * confirmed once the server has accepted it. The lists are shared by the actions, so fetching
 * comes before all else. The age dialog opens when the diamond list asks for it.
 */
#include "app/dressup/shop/coin_dia_shops.h"

#include "app/backend/api/api_connect_manager.h"
#include "app/backend/setting.h"
#include "app/backend/store/purchase_connect.h"
#include "app/dressup/shop/item_purchase.h"
#include "app/dressup/shop/item_shop_event.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/kit/kit.h"
#include "app/frame/sound/sound_manager.h"
#include "app/frame/state/save_load_manager.h"
#include "app/frame/state/status_keeper.h"
#include "platform/opener.h"
#include "platform/settings.h"

namespace app {
namespace {

constexpr std::string_view kNotReadyText = "ストアの準備ができていません。\nしばらくしてからお試しください。";
constexpr std::string_view kNotReadyTitle = "ダイヤショップ";
constexpr std::string_view kExchangeShortage = "交換するダイヤが不足しています。\nダイヤを購入しますか?";

// Falls back to the action's own object when the variable holds none. The result is null when the
// object has no text, so callers must test it.
Text* textOf(const graph::Variable<Ref<Object>>& chosen, Object& owner) {
    Object& target = *chosen ? **chosen : owner;
    return target.tryGet<Text>();
}

/// A card for a pack: its picture, its name and what it gives, and a button with its price.
Object& addPackRow(Object& list, std::string_view picture, std::string price, Callback<> buy) {
    Object& card = kit::card(list, "Pack", at::inColumn(150));
    kit::picture(card, "Icon", at::midLeft(26, {92, 92}), picture);
    // Title and detail start empty; callers find them, and the button, by these child names.
    kit::label(card, "Title", at::fill(140, 26, 250, 70), "", kit::kHeading.left());
    kit::label(card, "Detail", at::fill(140, 82, 250, 24), "", kit::kSmall.left());
    kit::button(card, "Buy", at::midRight(24, {210, kit::kTouch}), std::move(price), std::move(buy));
    return card;
}

/// The graph's variables of the coin shop.
struct CoinShopGraph {
    // The states' calls capture copies of this struct or of single variables, and rely on a copy
    // reaching the same value in the machine. The machine itself is held by reference and must
    // outlive them.
    graph::Machine& machine;
    /// The rows of the list, and the one being made.
    graph::Variable<int> count, row;
    /// The card being made, and the text of it that a setting action fills.
    graph::Variable<Ref<Object>> made, text;
    /// The hidden id text of the pack whose button was tapped.
    graph::Variable<Ref<Object>> chosen;
    /// The wallet before an exchange, for the message after it.
    graph::Variable<int> coinsBefore, diaBefore;

    explicit CoinShopGraph(graph::Machine& machine)
        : machine(machine),
          count(machine.variable<int>("count")),
          row(machine.variable<int>("i")),
          made(machine.variable<Ref<Object>>("row")),
          text(machine.variable<Ref<Object>>("text")),
          chosen(machine.variable<Ref<Object>>("chosen")),
          coinsBefore(machine.variable<int>("coinsBefore")),
          diaBefore(machine.variable<int>("diaBefore")) {}
};

/// A coin pack's card, whose texts the setting actions fill in; its button remembers the card's hidden id text.
void addCoinRow(Object& list, const CoinShopGraph& shop) {
    Object& card = addPackRow(list, "Kit/coin", "", {});
    // Never shown: it carries the pack's id from the "RowId" state to the tap, where the exchange
    // reads it back.
    kit::label(card, "Id", at::topLeft({0, 0}, {1, 1}), "", kit::kSmall).object().setActive(false);
    Object& price = card.child("Buy");
    kit::picture(price, "Dia", at::midLeft(22, {44, 44}), "Kit/dia");
    // Moves the price out from under the diamond picture at the button's left.
    at::fill(64, 0, 18, 0).applyTo(price.child("Text"));
    price.get<Button>().onClick.add({&price, [&machine = shop.machine, &card, chosen = shop.chosen] {
                                         *chosen = card.child("Id");
                                         machine.send("BUY");
                                     }});
    *shop.made = card;
}

/// Puts the units after the numbers that the setting actions wrote.
void finishCoinRow(Object& card) {
    Text& coins = card.child("Detail").get<Text>();
    // Reads the bare number and writes it back with its unit, so it must run once, after the
    // setting actions: "500" becomes "コイン 500枚", and a price of "30" becomes "30個".
    coins.text = fmt::format("コイン {}枚", coins.text);
    Text& price = card.child("Buy/Text").get<Text>();
    price.text = fmt::format("{}個", price.text);
}

/// Fetch, then a row for each pack: a card, then one setting action for each of its texts.
void addListStates(Object& list, const CoinShopGraph& shop) {
    using enum BuyCoinSetting::BuyCoinSettingText;
    graph::Machine& machine = shop.machine;
    machine.state("Fetch").then("Count").add<BuyCoinProcess>();
    machine.state("Count")
        .call([count = shop.count] { *count = std::ssize(BuyCoinProcess::buyCoinList.coinlist); })
        .then("Rows");
    // The chain from "Row" to "RowDone" leads back here for the next index, and to "Idle" after
    // the last. "Count" must have run before, as the loop is bounded by its value.
    machine.state("Rows").forEach(shop.count, shop.row, "Row").then("Idle");
    machine.state("Row").call([&list, shop] { addCoinRow(list, shop); }).then("RowTitle");

    const struct {
        const char* state;
        const char* child;
        BuyCoinSetting::BuyCoinSettingText field;
        const char* next;
    } fields[] = {{"RowTitle", "Title", TITLE, "RowId"},
                  {"RowId", "Id", ID, "RowCoins"},
                  {"RowCoins", "Detail", CHANGE_COIN, "RowPrice"},
                  {"RowPrice", "Buy/Text", PAY_DIA, "RowDone"}};
    for (const auto& field : fields) {
        // One state for each text: the call points `text` at the child, and the action then writes
        // the field of pack `i` into it. "RowId", for example, fills the hidden "Id" and goes on
        // to "RowCoins".
        auto& setting = machine.state(field.state)
                            .call([made = shop.made, text = shop.text, child = std::string(field.child)] {
                                *text = (*made)->child(child);
                            })
                            .then(field.next)
                            .add<BuyCoinSetting>();
        // The action gets the variable, not an object, because the card does not exist yet while
        // the graph is being built.
        setting.gameObject = shop.text;
        setting.i = shop.row;
        setting.settingText = field.field;
    }
    machine.state("RowDone").call([made = shop.made] { finishCoinRow(**made); }).then("Rows");
}

/// Asks whether to exchange the chosen pack, whose answer goes to the graph as "YES" or "NO".
void confirmExchange(const CoinShopGraph& shop) {
    const int id = std::atoi((*shop.chosen)->get<Text>().text.c_str());
    const auto& packs = BuyCoinProcess::buyCoinList.coinlist;
    const auto pack = std::ranges::find(packs, id, &BuyCoinData::id);
    // A pack that is no longer in the list counts as a refusal, which takes the graph back to
    // "Idle" without a question.
    if (pack == packs.end()) return shop.machine.send("NO");
    // The second callback is the consent; the first and the third both decline, so the graph gets
    // an answer whichever of them is called.
    PopUpManager::Instance().PopUpChoice(
        fmt::format("ダイヤ {}個を\nコイン {}枚と交換しますか？", pack->paymentDia, pack->chargeCoin), "交換",
        shop.machine.sender("NO"), shop.machine.sender("YES"), shop.machine.sender("NO"));
}

/// Short of diamonds: as in the other shops, the way to the diamond shop, whose list lowers the guard again.
void offerDiamonds(graph::Machine& machine) {
    const auto toDiamonds = [] {
        PopUpManager::Instance().PopUpClose();
        if (ItemShopEvent* shops = ItemShopEvent::find()) shops->GoingBuyDia();
        APIConnectManager::Instance().LoadingAnimeStart();
    };
    const auto close = [] { PopUpManager::Instance().PopUpClose(); };
    // Nothing is sent to the graph here, unlike in `confirmExchange`: it goes from "Charged" to
    // "Idle" without waiting for the answer.
    PopUpManager::Instance().PopUpChoice(kExchangeShortage, purchase_texts::kResultTitle, {&machine, close},
                                         {&machine, toDiamonds}, {&machine, close});
}

/// Tells how the wallet changed, or offers the diamond shop when the server found too few diamonds.
void reportExchange(const CoinShopGraph& shop, const BuyCoinProcess& charge) {
    // Ends the animation that "Charge" started, before either dialog is shown.
    APIConnectManager::Instance().LoadingAnimeEnd();
    // With too few diamonds there was no exchange, so neither the counters nor the message about
    // the wallet apply.
    if (charge.diaError) return offerDiamonds(shop.machine);
    refreshCounters();
    PopUpManager::Instance().PopUpMessage(
        fmt::format("交換が完了しました。\n{}ダイヤ→{}ダイヤ\n{}コイン→{}コイン", *shop.diaBefore, StatusKeeper::Dia,
                    *shop.coinsBefore, StatusKeeper::Coin),
        purchase_texts::kResultTitle);
}

/// A tapped pack: asked, exchanged on the server and reported; every way ends idle again.
void addExchangeStates(const CoinShopGraph& shop) {
    using enum BuyCoinSetting::BuyCoinSettingText;
    graph::Machine& machine = shop.machine;
    // "Idle" alone reacts to "BUY", so a tap on another pack during a question or an exchange
    // starts nothing.
    machine.state("Idle").on("BUY", "Confirm");
    machine.state("Confirm").call([shop] { confirmExchange(shop); }).on("YES", "Choose").on("NO", "Idle");
    // Must come before "Charge": it copies the id out of the hidden text into `pushButtonID`, from
    // which the request is filled.
    auto& push = machine.state("Choose").then("Charge").add<BuyCoinSetting>();
    push.gameObject = shop.chosen;
    push.settingText = PUSH_BUTTON;
    auto& charge = machine.state("Charge")
                       .call([coinsBefore = shop.coinsBefore, diaBefore = shop.diaBefore] {
                           *coinsBefore = StatusKeeper::Coin;
                           *diaBefore = StatusKeeper::Dia;
                           APIConnectManager::Instance().LoadingAnimeStart();
                       })
                       .then("Charged")
                       .on(RequestAction::kFailed, "Idle")
                       .add<BuyCoinProcess>();
    charge.footProcessKind = BuyCoinProcess::BuyCoinKind::SET_DATA;
    // The action is captured by reference because its `diaError` is not known until the answer has
    // come.
    machine.state("Charged").call([shop, &charge] { reportExchange(shop, charge); }).then("Idle");
}

/// The list of packs over the shops' foot, which has the way back.
Object& addShopList(Object& canvas) {
    at::fill().applyTo(canvas);
    // Leaves the lowest 140 free for the foot.
    Object& list = kit::scrollColumn(canvas, "List", at::fill(0, 0, 0, 140), {.spacing = 20});
    addShopEventBack(canvas);
    return list;
}

}  // namespace

// ---- The coin shop

void BuyCoinProcess::Set() {
    if (footProcessKind == BuyCoinKind::GET_DATA) {
        // Tells `getJson` which of the two answers it is reading: the list, or the result of an
        // exchange.
        flag = true;
        return post("coinshop");
    }
    testSendCharageCoin.id = buyCoinList.pushButtonID;
    post("chargecoin", testSendCharageCoin);
}

void BuyCoinProcess::getJson(const std::string& text) {
    if (flag) {
        // An unreadable answer becomes an empty list, so "Count" finds 0 and no card is made.
        buyCoinList = json::tryRead<BuyCoinList>(text).value_or(BuyCoinList{});
    } else {
        diaError = json::tryRead<GetServerRoomMassage>(text).value_or(GetServerRoomMassage{}).diaError == 1;
        logs::debug("Pack {} {}", testSendCharageCoin.id, diaError ? "wants more diamonds" : "exchanged");
    }
}

void BuyCoinSetting::onEnter() {
    Text* text = textOf(gameObject, owner());
    uiText = text ? Ref<Text>(*text) : Ref<Text>();
    const auto& list = BuyCoinProcess::buyCoinList;
    // This setting goes the other way, from the text into the list, and does not need the row's
    // index.
    if (text && settingText == BuyCoinSettingText::PUSH_BUTTON) {
        BuyCoinProcess::buyCoinList.pushButtonID = std::atoi(text->text.c_str());
    } else if (text && *i >= 0 && *i < std::ssize(list.coinlist)) {
        const BuyCoinData& row = list.coinlist[*i];
        switch (settingText) {
            case BuyCoinSettingText::TITLE: text->text = row.title; break;
            case BuyCoinSettingText::ID: text->text = std::to_string(row.id); break;
            case BuyCoinSettingText::CHANGE_COIN: text->text = std::to_string(row.chargeCoin); break;
            case BuyCoinSettingText::PAY_DIA: text->text = std::to_string(row.paymentDia); break;
            // Already taken by the branch above, so it does not occur here.
            case BuyCoinSettingText::PUSH_BUTTON: break;
        }
    }
    // Also reached when there is no text or the index lies outside the list; otherwise the graph
    // would stay in this state.
    finish();
}

void buildCoinCanvas(Object& canvas) {
    Object& list = addShopList(canvas);
    const CoinShopGraph shop(canvas.add<graph::Machine>("CoinShop"));
    addListStates(list, shop);
    addExchangeStates(shop);
}

// ---- The diamond shop

void BuyDiaProcess::Set() {
    if (buyDiaProcessKind == BUY_DIA_PROCESS_KIND::GET_EVENTLIST) {
        post("diashop");
        // Lowered again in `getJson`, whatever the answer holds.
        APIConnectManager::Instance().LoadingAnimeStart();
        return;
    }
    // The store answers later, through `StoreTest`; this action is done at once.
    if (!findStore() || !buyDiaList || *buyID < 0 || *buyID >= std::ssize(buyDiaList->dialist)) return;
    // Turns the row's index into the store's product id. `findStore` has just set `storeTest`, and
    // without a store, a list or a valid index this line is not reached.
    storeTest->Purchase(buyDiaList->dialist[*buyID].id);
}

bool BuyDiaProcess::findStore() {
    // Looked up by name, so it must match the child that `buildDiaCanvas` adds.
    const Ref<Object> manager = Object::find("IAPManager");
    storeTest = manager ? manager->tryGet<StoreTest>() : nullptr;
    return bool(storeTest);
}

void BuyDiaProcess::getJson(const std::string& text) {
    APIConnectManager::Instance().LoadingAnimeEnd();
    // An unreadable answer gives an empty list, so that the code below and the "Rows" state can
    // rely on there being one.
    buyDiaList = json::tryRead<BuyDiaList>(text).value_or(BuyDiaList{});
    if (buyDiaList->confirm) {
        PopUpManager::Instance().PopUpAgeConfirmation();
        SaveLoadManager::Instance().Tutorial_h63 = 0;
    }
    *DiaListNum = std::ssize(buyDiaList->dialist);
    *coinObj = Object::find("Coin");
    *diaObj = Object::find("Dia");
    // Comes after the list is read, because `Initialize` registers the products that are in
    // `buyDiaList`.
    if (findStore()) storeTest->Init();
}

void StoreTest::Initialize() {
    logs::info("initialization");
    // A key set on the component takes precedence over the one in the settings. The products are
    // still empty here and follow from the list.
    AppStore::Configuration configuration{publicKey.empty() ? settings().text("store.public_key") : publicKey, {}};
    if (BuyDiaProcess::buyDiaList) {
        for (const BuyDiaListData& pack : BuyDiaProcess::buyDiaList->dialist) configuration.products.push_back(pack.id);
    }
    AppStore::Instance().Initialize(std::move(configuration), *this);
}

void StoreTest::OnInitialized() {
    // Set on success alone, so `Purchase` can take its absence to mean that the store is not
    // ready.
    Controller = AppStore::Instance();
    logs::info("initialization完了");
}

void StoreTest::OnInitializeFailed(std::string_view reason) {
    logs::warn("initialization失敗 {}", reason);
    // The list stays, but nothing in it can be bought until the store answers; the user should know why.
    PopUpManager::Instance().PopUpAlert(kNotReadyText, kNotReadyTitle);
}

void StoreTest::Purchase(const std::string& productID) {
    // Kept for `ProcessPurchase`, which sends it to the server as `ssid`.
    diaIdNam = productID;
    if (!Controller || !Controller->ready()) {
        PopUpManager::Instance().PopUpAlert(kNotReadyText, kNotReadyTitle);
        return;
    }
    // Despite its name, `isPurchase` is true while no purchase is on its way to the server. Until
    // the answer has come, a tap buys nothing.
    if (PurchaseConnect::Instance().isPurchase) Controller->InitiatePurchase(productID);
}

PurchaseProcessingResult StoreTest::ProcessPurchase(const StorePurchase& purchase) {
    // Without a receipt there is nothing to send to the server, so the store may close the
    // purchase at once.
    if (purchase.receipt.empty()) return PurchaseProcessingResult::Complete;
    auto& poster = PurchaseConnect::Instance();
    // Another purchase is still being posted. This one stays pending, and `product` must not be
    // touched, or the answer to the first would confirm the second.
    if (!poster.isPurchase) return PurchaseProcessingResult::Pending;
    product = purchase;
    const PurchaseParam param{.ssid = diaIdNam,
                              .ProductId = purchase.productId,
                              .StoreId = purchase.storeId,
                              .Receipt = purchase.receipt,
                              .TransactionId = purchase.transactionId};
    // Noted before posting, for the message that shows the diamonds before and after.
    diaBefore_ = StatusKeeper::Dia;
    // Lowered before the request goes out, so that a purchase arriving meanwhile takes the branch
    // above; `getPurchaseJson` raises it again.
    poster.isPurchase = false;
    poster.Connect(Setting::GetServerURL() + "purchase", json::write(param), {this, &StoreTest::getPurchaseJson});
    // The store must not regard the purchase as finished yet: `getPurchaseJson` confirms it when
    // the server has accepted the receipt.
    return PurchaseProcessingResult::Pending;
}

void StoreTest::OnPurchaseFailed(std::string_view productId, std::string_view reason) {
    logs::info("The purchase of {} failed: {}", productId, reason);
    // Nothing was bought. A user who said no knows that; anyone else is told.
    constexpr std::string_view kFailedText = "購入できませんでした。\nもう一度お試しください。";
    if (reason != AppStore::kUserCancelled) PopUpManager::Instance().PopUpAlert(kFailedText, kNotReadyTitle);
}

void StoreTest::getPurchaseJson(const std::string& json) {
    // Names a refusal as it came, but keeps the content of any other answer out of the log.
    logs::info("purchase: {}", json == "error" || json == "none" ? json : "accepted");
    // Raised before the answer is judged, because a refusal would otherwise block later purchases.
    PurchaseConnect::Instance().isPurchase = true;
    // Refused or not delivered: it stays pending at the store, which hands it over again next time.
    if (json == "error" || json == "none") return;
    // Confirms the purchase that was posted, which `product` still holds because no other could
    // replace it while `isPurchase` was false.
    AppStore::Instance().ConfirmPendingPurchase(product);
    refreshCounters();
    PopUpManager::Instance().PopUpMessage(
        fmt::format("購入が正常に完了しました。\n{}ダイヤ→{}ダイヤ", diaBefore_, StatusKeeper::Dia),
        purchase_texts::kResultTitle);
}

void buildDiaCanvas(Object& canvas) {
    canvas.addChild("IAPManager").add<StoreTest>();
    Object& list = addShopList(canvas);

    auto& machine = canvas.add<graph::Machine>("DiaShop");
    const auto count = machine.variable<int>("count");
    const auto row = machine.variable<int>("row");
    const auto chosen = machine.variable<int>("chosen");

    auto& fetch = machine.state("Fetch").then("Rows").add<BuyDiaProcess>();
    // `getJson` writes the number of packs through this, so the loop needs no counting state as in
    // the coin shop.
    fetch.DiaListNum = count;
    machine.state("Rows").forEach(count, row, "Row").then("Notes");
    machine.state("Row")
        .call([&list, &machine, row, chosen] {
            const BuyDiaListData& pack = BuyDiaProcess::buyDiaList->dialist.at(*row);
            // A copy for the tap, which comes later: by then `row` has moved on with the loop.
            // With three packs, the second card keeps 1.
            const int index = *row;
            Object& card = addPackRow(list, "Kit/dia", fmt::format("¥{}", pack.payment), {});
            card.child("Title").get<Text>().text = pack.title;
            card.child("Detail").get<Text>().text = fmt::format("ダイヤ {}個", pack.chargeDia);
            Object& buy = card.child("Buy");
            buy.get<Button>().onClick.add({&buy, [&machine, chosen, index] {
                                               *chosen = index;
                                               machine.send("BUY");
                                           }});
        })
        .then("Rows");
    // Entered once the loop is done, so the note and the links come after the packs in the column,
    // even when there are none.
    machine.state("Notes")
        .call([&list] {
            Object& note = kit::panel(list, "Sandbox", at::inColumn(110), kit::kAccentSoft);
            kit::label(note, "Text", at::fill(24, 0, 24, 0), std::string(AppStore::kSandboxNote),
                       kit::kBody.sized(26).in(kit::kAccentDeep));
            for (const auto& [caption, key] : {std::pair{"特定商取引法に基づく表記", "links.commercial_notice"},
                                               std::pair{"資金決済法に基づく表示", "links.payment_notice"}}) {
                // The link is looked up by its key at the tap, not while the row is built.
                kit::menuRow(list, "Link", "description", caption,
                             {&list, [key] { opener::open(settings().link(key)); }});
            }
        })
        .then("Idle");
    machine.state("Idle").on("BUY", "Buy");
    auto& buy = machine.state("Buy").then("Idle").add<BuyDiaProcess>();
    buy.buyDiaProcessKind = BuyDiaProcess::BUY_DIA_PROCESS_KIND::BUY_EVENT;
    // Shares the variable that the buttons write, so one state serves all the packs.
    buy.buyID = chosen;
}

// ---- The age dialog

void AgeSettings::send(int band) {
    // Kept in the member so that `getJson` can still name the band when the answer arrives.
    confirmSampleJson.kind = band;
    api::post("shopconfirm", confirmSampleJson, {this, &AgeSettings::getJson});
    SoundEffecter::OkButton();
}

void AgeSettings::getJson(const std::string&) {
    logs::debug("The age band {} is stored", confirmSampleJson.kind);
    // The dialog stays until the server has answered, and is then closed and destroyed together
    // with this component.
    PopUpManager::Instance().PopUpClose();
    object().destroy();
}

void buildAgeConfirmation(Object& dialog) {
    kit::addDialog(dialog, "年齢確認", {kit::kDialogWidth, 700});
    // Belongs on the dialog itself, because `getJson` destroys the object that it sits on.
    auto& age = dialog.add<AgeSettings>();
    kit::label(dialog, "Contents", at::top(kit::kDialogHeadHeight + 30, 130, 40),
               "ダイヤのご購入の前に、\nあなたの年齢を教えてください。", kit::kBody);
    const struct {
        const char* name;
        const char* caption;
        void (AgeSettings::*tap)();
    } bands[] = {{"Age15", "15歳以下", &AgeSettings::Age15},
                 {"Age16", "16歳〜19歳", &AgeSettings::Age16},
                 {"Age20", "20歳以上", &AgeSettings::Age20}};
    // The first button lies 190 below the head, and the next ones follow at steps of `kTouch` +
    // 26, so the third lies 242 + 2 × `kTouch` below it.
    float top = kit::kDialogHeadHeight + 190;
    for (const auto& band : bands) {
        kit::button(dialog, band.name, at::top(top, kit::kTouch, 80), band.caption, {&age, band.tap},
                    kit::Style::Secondary);
        top += kit::kTouch + 26;
    }
}

}  // namespace app
