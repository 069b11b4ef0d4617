/*
 * Runs the puzzle home: it counts credits back up by the clock, sells and sends them, and gets a
 * game under way. A paid game goes from play() through the fade to requestMission(), whose reply
 * fills staticStructs and the credits before launch() raises the flags that update() turns into
 * the GAME event. Practice goes to launch() directly, with no request and no credit. staticStructs
 * is static, so the chosen game outlives this component and can be read by the start panel.
 */
#include "app/puzzle/home/game_home.h"

#include "app/backend/api/api.h"
#include "app/backend/api/api_connect_manager.h"
#include "app/dressup/shop/have_coin_dia.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/home/top_menu.h"
#include "app/frame/kit/surfaces.h"
#include "app/frame/scene/scene_controller.h"
#include "platform/clock.h"

namespace app {
namespace {

namespace credits = common::credits;

std::string recoveryOffer(std::string_view gap) {
    return fmt::format("クレジットを回復しますか？{}ダイヤ：{}個\nコイン：{}枚", gap, credits::kRecoveryDiamonds,
                       credits::kRecoveryCoins);
}

}  // namespace

GameHome::StaticStruct GameHome::staticStructs;

void GameHome::start() {
    SoundManager::Instance().bgmKeep(SoundManager::TOP_MENU, bgm_TopMenu);
    // There must be a friend to send to, and the credits must not have been sent yet; getJson()
    // clears creditPossible.
    friendListObj->get<Button>().interactable = StatusKeeper::FriendCount != 0 && StatusKeeper::creditPossible;
    coinObj = object().descendant("Coin");
    diaObj = object().descendant("Dia");
    // The flag is still up from the last game. Left so, update() would not count any credits back.
    staticStructs.startFlag = false;
    PopUpManager::Instance().PopUpTutorialOnce("H4", SaveLoadManager::Instance().Tutorial_h4);
    showHoldings();
    DispatchEvent(VelmorEvent::SCENE_READY);
}

void GameHome::update() {
    if (!staticStructs.startFlag) regenerate();
    // Drops the fraction: 125.9 seconds show as 02:05.
    const int rest = static_cast<int>(restRecoveryTime);
    text->text =
        StatusKeeper::Stamina >= StatusKeeper::StaminaMax ? "" : fmt::format("{:02}:{:02}", rest / 60, rest % 60);
    // Lowering bluckOutFlag in the same step makes one launch send one event, although startFlag
    // stays up.
    if (staticStructs.startFlag && std::exchange(bluckOutFlag, false)) DispatchEvent(VelmorEvent::GAME);
}

void GameHome::regenerate() {
    const auto now = platform::clock::now();
    // A time that can't be parsed counts as now, so nothing is regained from it.
    const auto since = platform::clock::parse(StatusKeeper::StaminaTime).value_or(now);
    // The server's clock may be ahead of ours.
    const double elapsed = std::max(0.0, std::chrono::duration<double>(now - since).count());

    const int regained = credits::regained(StatusKeeper::Stamina, elapsed, StatusKeeper::StaminaMax);
    const std::chrono::seconds counted(regained * recoveryUnitSeconds);
    // Moves the time on by whole credits and not to now, which keeps the part already waited. If a
    // credit took 300 seconds, 700 elapsed seconds would give 2 credits, move the time by 600 and
    // leave 200 to wait. Without this step the next frame would count the same seconds again.
    if (regained > 0) StatusKeeper::StaminaTime = platform::clock::format(since + counted);
    StatusKeeper::Stamina += regained;
    restRecoveryTime = std::max(0.0, recoveryUnitSeconds - (elapsed - counted.count()));
}

void GameHome::GetStamina(const std::string& reply) {
    getStamina = json::read<app::GetStamina>(reply);
    StatusKeeper::Stamina = getStamina.stamina;
    StatusKeeper::StaminaTime = getStamina.staminaTime;
}

// ---- Starting a game

void GameHome::play(int difficulty) {
    // Without a credit the tap leads to the offer, and the chosen difficulty is not stored.
    if (StatusKeeper::Stamina <= 0) return offerRecovery(recoveryOffer("\n\n"), "購入する");
    // Must be set before the request: requestMission() picks the kind by it, and DiffClass takes
    // its `dif` from it.
    staticStructs.difficulty = difficulty;
    SceneController::Instance().FadeOutOnly({this, &GameHome::requestMission});
}

void GameHome::requestMission() {
    logs::debug("Starting a puzzle of difficulty {}", staticStructs.difficulty);
    const bool event = staticStructs.event();
    api::post("useStamina", DiffClass{.kind = event ? "event" : "normal"},
              {this, event ? &GameHome::getEventJson : &GameHome::getMissionJson});
}

void GameHome::getMissionJson(const std::string& reply) {
    // The reply holds both the mission and the credits, so it is read twice. launch() comes last,
    // as update() leaves the scene once the flags are up.
    staticStructs.inBox = json::read<MissionInBox>(reply);
    GetStamina(reply);
    launch();
}

void GameHome::getEventJson(const std::string& reply) {
    logs::debug("The event's mission has arrived");
    staticStructs.eventMissionBox = json::read<EventMissionBox>(reply);
    GetStamina(reply);
    launch();
}

void GameHome::PracticeMode() {
    staticStructs.difficulty = Practice;
    // Replaces the mission of an earlier game, which the start panel would otherwise show.
    staticStructs.inBox = {.missionKind = common::puzzle::kEraseMission};
    launch();
}

// ---- Buying and sending credits

void GameHome::StaminaRecItem() {
    // Does nothing if the recovery would pass the limit. If it gave 5 and the limit were 10, 5
    // credits could still buy and 6 could not.
    if (StatusKeeper::Stamina + credits::kPerRecovery > credits::kMostBought) return;
    offerRecovery(recoveryOffer("\n"), "購入");
}

void GameHome::offerRecovery(std::string_view contents, std::string_view title) {
    // Kept for the result's message, which shows the credits before and after.
    staminaNum = StatusKeeper::Stamina;
    PopUpManager::Instance().PopUpBuyItem(contents, title, {}, {this, [this] { buyRecovery("coin"); }},
                                          {this, [this] { buyRecovery("dia"); }});
}

void GameHome::buyRecovery(std::string kind) {
    // Covers the screen before the request goes out, so that a second tap can't buy twice. Success
    // and failure both take it away again.
    pl->setActive(true);
    api::post("useStaminaItem", UseStaminaItemJson{std::move(kind)}, {this, &GameHome::GetStaminaItemJson},
              {this, [this] { pl->setActive(false); }});
    APIConnectManager::Instance().LoadingAnimeStart();
}

void GameHome::GetStaminaItemJson() {
    APIConnectManager::Instance().LoadingAnimeEnd();
    logs::debug("The recovery has been bought");
    showHoldings();
    PopUpManager::Instance().PopUpClose();
    pl->setActive(false);
    PopUpManager::Instance().PopUpMessage(
        fmt::format("購入が正常に完了しました。\n{}クレジット→{}クレジット", staminaNum, StatusKeeper::Stamina),
        "購入結果");
}

void GameHome::GoingFriendListScene() { api::post("presentcredit", {this, &GameHome::getJson}); }

void GameHome::getJson() {
    // start() reads this on the next visit; the line below turns off the button that is on screen
    // now.
    StatusKeeper::creditPossible = false;
    friendListObj->get<Button>().interactable = false;
    PopUpManager::Instance().PopUpMessage("全てのフレンドに\nクレジットを送りました", "確認");
}

// ---- Gifts

void GameHome::GoingGiftScene() {
    PopUpManager::Instance().PopUpGift();
    // The coins, diamonds and badge are read again when the gift box is dismissed.
    PopUpManager::Instance().whenDismissed({this, &GameHome::showHoldings});
}

void GameHome::showHoldings() {
    coinObj->child("CoinText").get<HaveCoinDia>().UpdateCoinDia();
    diaObj->child("DiaText").get<HaveCoinDia>().UpdateCoinDia();
    // markObj is the badge itself, while showBadge takes the object that carries it.
    kit::showBadge(*markObj->parent(), TopMenu::iconOrderList.gift.update);
}

}  // namespace app
