/*
 * Builds the panels that end a game and handles their buttons. A template's build function runs
 * when openPanel() instantiates it, so texts and balances are those of that moment.
 * SetEventSuccess shows a result and sends the board to END_PRODUCTION; ContinueProcess either
 * buys more moves or opens the panel for a lost game, from which the same way home leads on.
 */
#include "app/puzzle/game/result_panels.h"

#include "app/backend/api/api.h"
#include "app/frame/kit/kit.h"
#include "app/frame/state/status_keeper.h"
#include "app/puzzle/board/bord_manager.h"
#include "app/puzzle/board/displays.h"
#include "app/puzzle/game/quest_prosecc.h"
#include "common/puzzle.h"
#include "engine/assets/resources.h"
#include "engine/effects/particles.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

using common::puzzle::kContinueCoins;
using common::puzzle::kContinueMoves;

constexpr float kNotClearScale = 1.2f;
constexpr float kEnlargedWidth = 490;
constexpr Vec2 kEnlargedButton{390, 72};

void addConfetti(Object& panel) {
    auto& confetti = kit::group(panel, "Confetti", at::topCentre(220, Vec2(0))).add<ParticleSystem>();
    confetti.sprite = resource<Sprite>("Puzzle/star");
    confetti.colors.clear();
    // One colour for each tile kind, in place of the particle system's own colours.
    for (const uint32_t color : common::puzzle::kTileColors) confetti.colors.push_back(Color::hex(color));
    confetti.burst = 48;
    confetti.direction = {10, 170};
    confetti.speed = {400, 1100};
    confetti.gravity = {0, -900};
    confetti.drag = 1.5f;
    confetti.lifetime = {1.2f, 2};
    confetti.size = {24, 48};
    confetti.spin = {-240, 240};
}

void addWayHome(Object& panel, const Place& place) {
    // Also gives the panel its SetEventSuccess, which ScoreSet() is later called on, so a result
    // panel needs this way home.
    kit::button(panel, "Ok", place, "OK", {&panel.add<SetEventSuccess>(), &SetEventSuccess::GiveUpProcess});
}

}  // namespace

void SetEventSuccess::start() {
    // A click on the panel leads on as well, not just its button. Both set the same state, so a
    // click that reaches both does no more than one.
    object().getOrAdd<EventTrigger>().on(PointerAction::Click, {this, &SetEventSuccess::GiveUpProcess});
}

void SetEventSuccess::ScoreSet(int score) {
    resultScore = score;
    // The label already holds the unit, and the number goes in front: 1234 before "個" reads
    // "1,234個". A second call would put another number before the first, so call it once per
    // panel.
    object().descendant("Result").get<Text>().text.insert(0, withCommas(score));
}

void SetEventSuccess::GiveUpProcess() { BordManager::_m_PlayerCurrent = BordManager::END_PRODUCTION; }

void ContinueProcess::start() {
    se.OkButton();
    // Relies on the nesting board, quest canvas, dialog: the parent carries the QuestProsecc and
    // the parent's parent the BordManager.
    questChanvas = object().parent();
    bordManager = questChanvas->parent()->get<BordManager>();
    object().child("NeverGiveUp").get<Button>().onClick.add({this, &ContinueProcess::NeverGiveUpProcess});
    object().child("GiveUp").get<Button>().onClick.add({this, &ContinueProcess::GiveUpProcess});

    const auto& quest = questChanvas->get<QuestProsecc>();
    failedObj = quest.notClear;
    timerCS = quest.timerCS;
    timerObj = quest.timerObj;
}

void ContinueProcess::update() {
    // The payment's reply may arrive during a pause. Acting on it then would set OPERATION beneath
    // the open menu, so it waits until the game is resumed.
    if (!signalSuccess || BordManager::_m_PlayerCurrent == BordManager::PAUSE) return;
    bordManager->SetPlayerStepNum(kContinueMoves);
    object().destroy();
    BordManager::_m_PlayerCurrent = BordManager::OPERATION;
}

void ContinueProcess::NeverGiveUpProcess() {
    setWaiting(true);
    // Success is merely noted here and update() grants the moves. A failure unlocks the buttons so
    // that the player can try again or give up.
    api::post("coinSub", {this, [this] { signalSuccess = true; }}, {this, [this] { setWaiting(false); }});
    se.OkButton();
}

// A second tap would pay twice, and giving up meanwhile would waste the coins.
void ContinueProcess::setWaiting(bool waiting) { object().getOrAdd<CanvasGroup>().interactable = !waiting; }

void ContinueProcess::GiveUpProcess() {
    // Further taps are ignored, or each would open another panel.
    if (std::exchange(flag, true)) return;
    // Opened on the canvas and not in this dialog, which is destroyed right after.
    openPanel(failedObj, *questChanvas, kNotClearScale);
    object().destroy();
    se.MoveScene();
}

Object& openPanel(const Template& panel, Object& parent, float scale) {
    Object& opened = panel.instantiate(&parent);
    // Set before the tween, which grows the panel from nothing to the scale it has at that point.
    opened.localScale = {scale, scale, 1};
    tween::scaleFrom(opened, {0, 0, 1}, {.time = 0.3f, .ease = Ease::Spring});
    return opened;
}

// Both buttons come without an action. PauseMenu and ContinueProcess find them by name, "GiveUp"
// and wayOnName, and add their handlers, so a renamed button must be changed there too.
void addGameDialog(Object& dialog, std::string title, float height, std::string wayOnName, std::string wayOnCaption) {
    kit::addDialog(dialog, std::move(title), {kEnlargedWidth, height});
    Button& wayOn = kit::button(dialog, std::move(wayOnName), at::bottomCentre(118, kEnlargedButton), wayOnCaption);
    Button& wayOut =
        kit::button(dialog, "GiveUp", at::bottomCentre(30, kEnlargedButton), "あきらめる", {}, kit::Style::Secondary);
    for (Button* button : {&wayOn, &wayOut}) button->object().child("Text").get<Text>().style.size = 26;
}

Template successPanel(std::string title, std::string caption, std::string unit) {
    // Captures copies, because the template runs this long after successPanel() has returned and
    // its parameters are gone.
    const auto build = [=](Object& panel) {
        kit::addDialog(panel, title, {kit::kDialogWidth, 760});
        kit::picture(panel, "Picture", at::topCentre(112, {560, 300}), "Puzzle/cheer");
        Object& well = kit::panel(panel, "Well", at::top(420, 180, 50), kit::kAccentSoft);
        kit::label(well, "Caption", at::top(14, 44), caption, kit::kHeading.sized(28).in(kit::kAccentDeep));
        // Holds just the unit until ScoreSet() puts the number before it.
        kit::label(well, "Result", at::top(58, 110), unit, kit::kTitle.sized(72));
        addWayHome(panel, kit::dialogButton());
        addConfetti(panel);
    };
    return {"Success", build};
}

Template notClearPanel() {
    const auto build = [](Object& panel) {
        kit::addDialog(panel, "ミッション失敗…", {525, 570});
        kit::picture(panel, "Picture", at::topCentre(112, {440, 230}), "Puzzle/sigh");
        kit::label(panel, "Text", at::top(346, 90, 20), "ざんねん！\nまた挑戦してね。", kit::kBody.sized(27));
        addWayHome(panel, at::bottomCentre(34, {280, 76}));
    };
    return {"NotClear", build};
}

Template continuePanel() {
    const auto build = [](Object& dialog) {
        // "NeverGiveUp" is the name that ContinueProcess::start() looks for.
        addGameDialog(dialog, "コンティニュー？", 560, "NeverGiveUp", fmt::format("あと{}手つづける", kContinueMoves));
        dialog.add<ContinueProcess>();
        kit::label(dialog, "Text", at::top(112, 84, 20),
                   fmt::format("あと少し！ コインを使うと\n手数を{}回ふやせます。", kContinueMoves),
                   kit::kBody.sized(25));
        Object& well = kit::panel(dialog, "Price", at::top(206, 138, 50), kit::kAccentSoft, 22);
        kit::picture(well, "Icon", at::topLeft({96, 18}, {60, 60}), "Kit/coin");
        kit::label(well, "Text", at::top(18, 60, 168, 20), fmt::format("{}枚", kContinueCoins), kit::kTitle.left());
        // Read as the dialog opens, so it shows the balance held at that moment.
        kit::label(well, "Held", at::bottom(12, 40), fmt::format("所持コイン {}枚", withCommas(StatusKeeper::Coin)),
                   kit::kSmall.sized(22));
    };
    return {"Continue", build};
}

}  // namespace app
