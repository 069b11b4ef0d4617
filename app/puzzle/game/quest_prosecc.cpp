/*
 * Sets up the mission and judges it while the player is on turn. Load() picks the goal and the
 * display; QuestClea() then refreshes the number left and opens a result panel when the moves or
 * the time are used up. Events end with a result whatever was reached, whereas a normal game that
 * misses its goal offers to continue.
 */
#include "app/puzzle/game/quest_prosecc.h"

#include "app/frame/kit/dialog.h"
#include "app/puzzle/board/debug_mode.h"
#include "app/puzzle/board/displays.h"
#include "app/puzzle/board/elase_pieses.h"
#include "app/puzzle/board/piece_counter.h"
#include "app/puzzle/board/sound.h"
#include "app/puzzle/game/result_panels.h"
#include "app/puzzle/game/timer.h"
#include "app/puzzle/home/game_home.h"

namespace app {
namespace {

using common::puzzle::kEraseMission;
using common::puzzle::kScoreMission;

constexpr int kUnreachableGoal = 999'999'999;
constexpr float kEndlessSize = 60;
constexpr Vec3 kSuccessInWorld{0.2f, 0, -2};
constexpr Vec3 kEventResultPlace{0, 0, 1};
constexpr float kContinueScale = 1.3f;

bool eventGame() { return GameHome::staticStructs.event(); }

}  // namespace

void showEndlessMission(Object& missionContents) {
    auto& text = missionContents.child("Text").get<Text>();
    text.text = kEndless;
    text.style.size = kEndlessSize;
}

void QuestProsecc::Load() {
    // The score is static and outlives its panel, so the last game's result must not remain.
    SetEventSuccess::resultScore = 0;
    const auto& event = GameHome::staticStructs.eventMissionBox;
    const auto& mission = GameHome::staticStructs.inBox;
    const int kind = eventGame() ? event.missionType : mission.missionKind;
    // For an unknown kind missionKind keeps its 0, and neither the moves nor the timer is shown.
    if (kind != kEraseMission && kind != kScoreMission) return;

    missionKind = kind;
    if (GameHome::staticStructs.timeAttack()) {
        goalScore = kUnreachableGoal;
        return timerObj->setActive(true);
    }
    if (kind == kScoreMission) goalScore = mission.score;
    // A normal mission has one number for both kinds: the score to reach or the tiles to erase.
    targetDeletedNumber = eventGame() ? event.missionTotal : mission.score;
    pieceColr = eventGame() ? event.pieceKind : mission.kind;
    stepObj->setActive(true);
}

bool QuestProsecc::QuestClea() {
    const bool erasing = missionKind == kEraseMission;
    if (erasing && !eventGame() && DEBUG_MODE::debugMode) {
        showEndlessMission(*missionContents);
        return false;
    }
    // With a target of 30, 12 erased tiles show 18, and 34 show 0 rather than -4. A score mission
    // shows the goal itself, not the rest.
    show(erasing ? std::max(0, targetDeletedNumber - erased()) : goalScore);

    if (!eventGame()) {
        return decideNormalGame(erasing ? erased() >= targetDeletedNumber : score->scoreCounter >= goalScore);
    }
    // An event's erase game runs until no moves are left, a time attack for as long as TimeCount()
    // is below 0.
    if (erasing ? pStep->step > 0 : timerCS->get<Timer>().TimeCount() < 0) return false;
    Object& panel = erasing ? win(successAnim, erased()) : win(successScoreAnim, score->scoreCounter);
    panel.setLocalPosition(kEventResultPlace);
    return true;
}

bool QuestProsecc::decideNormalGame(bool goalMet) {
    // Called in every frame, so the exchange lets the goal mark pop up just once.
    if (goalMet && !std::exchange(goalFlag, true)) {
        missionContents->child("Text").setActive(false);
        kit::popIn(missionContents->child("Image"));
    }
    // Reaching the goal does not end the game; the remaining moves can still raise the score.
    if (pStep->step > 0) return false;

    if (goalMet) {
        soundObj->get<Sound>().CleaSound();
        const Vec2 onScreen = elasePieses->bordManager->camera->worldToScreen(kSuccessInWorld);
        win(successAnim, score->scoreCounter).setPosition({onScreen, kSuccessInWorld.z});
    } else {
        openPanel(failureAnim, object(), kContinueScale);
        // The game may go on after this: ContinueProcess can add moves and return the turn to the
        // player, and the mission is then judged again.
        winningOrLosing = false;
    }
    return true;
}

Object& QuestProsecc::win(const Template& panel, int result) {
    Object& opened = openPanel(panel, object());
    opened.get<SetEventSuccess>().ScoreSet(result);
    winningOrLosing = true;
    return opened;
}

int QuestProsecc::erased() const {
    const auto& counters = elasePieses->counterList;
    // A colour without a counter counts as 0 erased.
    return pieceColr >= 0 && pieceColr < std::ssize(counters) ? counters[pieceColr]->pieceSummaryCount : 0;
}

void QuestProsecc::show(int number) { missionContents->child("Text").get<Text>().text = std::to_string(number); }

}  // namespace app
