/*
 * Builds the panel that stands before a game, fills it with the mission and later lifts it away.
 * buildStartPanel makes it hidden and sets the texts and image of Ttouch; missionContents and
 * sprManager must be set elsewhere before Load runs. Load reads GameHome::staticStructs, so the
 * mission must be there by then. A tap only raises tuchFlag; the exit begins when endFlag is set
 * on the ExitAnimators, one on the panel and one on each child.
 */
#include "app/puzzle/game/start_panel.h"

#include "app/frame/kit/kit.h"
#include "app/puzzle/board/debug_mode.h"
#include "app/puzzle/board/sprite_manager.h"
#include "app/puzzle/game/quest_prosecc.h"
#include "app/puzzle/home/game_home.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

constexpr Vec2 kPanelSize{620, 640};
/// Where a text lies under a frame's own picture, from the panel's pivot.
constexpr Vec3 kUnderPicture{-35.6f, -175, 0};
/// From the panel's middle. It puts `kUnderPicture` on the middle line, above the button.
constexpr Vec2 kPivotOffset{35.6f, 75};
// The frame that showPractice asks for, in place of a mission's kind.
constexpr int kPracticeFrame = 0;

}  // namespace

void ExitAnimator::update() {
    // blocksRaycasts doubles as the latch: the first frame after endFlag is set turns it off,
    // which lets touches through and keeps the tweens from starting again in later frames.
    if (!endFlag || !std::exchange(blocksRaycasts, false)) return;
    tween::value(object(), 1, 0, {this, [this](float value) { alpha = value; }},
                 {.time = duration_, .ease = Ease::InCubic});
    tween::moveBy(object(), {0, lift_, 0}, {.time = duration_, .ease = Ease::InCubic});
}

void Ttouch::Load() {
    // The flag goes up before the filling, so later calls leave the panel as it is, even if the
    // mission has changed.
    if (std::exchange(isPassed, true)) return;
    if (GameHome::staticStructs.event()) {
        showEvent();
    } else {
        showMission();
    }
    // This must come last, as it overwrites what showMission has just written, the cleared
    // practice text included.
    if (DEBUG_MODE::debugMode) showPractice();
}

void Ttouch::IsTouch() {
    tuchFlag = true;
    se.OkButton();
}

void Ttouch::showEvent() {
    const auto& event = GameHome::staticStructs.eventMissionBox;
    cest->text = event.message;
    showTarget(event.missionTotal);
    // A mission against the clock keeps the stopwatch that buildStartPanel put into the image.
    if (event.missionType == GameHome::STEP) {
        showColor(event.pieceKind);
        cest->text += fmt::format("\n{}個消せ！", event.missionTotal);
    } else {
        cest->text += "時間内にハイスコアをだせ！";
    }
}

void Ttouch::showMission() {
    const auto& mission = GameHome::staticStructs.inBox;
    se.OkButton();
    // An erase mission shows its tile in the image. For other kinds the frame has a picture of its
    // own, so the number moves below that.
    if (mission.missionKind == common::puzzle::kEraseMission) {
        showColor(mission.kind);
    } else {
        showFrame(mission.missionKind);
        cest->object().setLocalPosition(kUnderPicture);
    }
    showTarget(mission.score);
    cest->text = std::to_string(mission.score);
    plactise->text.clear();
}

void Ttouch::showPractice() {
    showFrame(kPracticeFrame);
    cest->text.clear();
    cest->object().setActive(false);
    plactise->object().setActive(true);
    plactise->text = "練習モード楽しんでいってね！";
    plactise->object().setLocalPosition(kUnderPicture);
    showEndlessMission(*missionContents);
}

void Ttouch::showColor(int color) {
    image->sprite = sprManager->GetSprite(color);
    missionContents->child("Icon").get<Image>().sprite = sprManager->GetSkillSprite(color);
}

void Ttouch::showFrame(int missionKind) {
    image->object().setActive(false);
    object().get<Image>().sprite = sprManager->GetBordSpriteList(missionKind);
}

void Ttouch::showTarget(int number) { missionContents->child("Text").get<Text>().text = std::to_string(number); }

Ttouch& buildStartPanel(Object& hud, bool eventGame) {
    // The pivot comes to about (0.557, 0.617): 0.5 + 35.6 / 620 across and 0.5 + 75 / 640 up.
    const Place place = at::centre(kPanelSize, {0, -117}).pivoted(0.5f + kPivotOffset / kPanelSize);
    Object& panel =
        kit::picture(hud, "StartPanel", place, eventGame ? "Puzzle/frame_event" : "Puzzle/frame_erase").object();
    panel.setActive(false);
    auto& touch = panel.add<Ttouch>();

    touch.image = kit::picture(panel, "Image", at::centre({176, 176}, {0, eventGame ? 74 : 62}), "Puzzle/stopwatch");
    const kit::Type missionType = eventGame ? kit::kHeading : kit::kTitle.sized(72);
    touch.cest = kit::label(panel, "cest", at::centre({560, 116}, {0, -108}), "", missionType);
    touch.plactise = kit::label(panel, "plactise", at::centre({560, 80}), "", kit::kHeading);
    kit::button(panel, "Button", at::bottomCentre(40, {380, 96}), "スタート", {&touch, &Ttouch::IsTouch},
                kit::Style::Primary, "play_arrow");

    // Runs after the last child is added, since a later one would get no animator. The children
    // have no lift because the panel carries them; the button fades first.
    for (Object* child : panel.children()) child->add<ExitAnimator>(child->name == "Button" ? 0.2f : 0.9f, 0);
    panel.add<ExitAnimator>(1, 260);
    return touch;
}

}  // namespace app
