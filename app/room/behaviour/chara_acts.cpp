// The five acts of a waiting mascot.

#include "app/frame/sound/sound_manager.h"
#include "app/room/behaviour/chara_ai.h"
#include "app/room/behaviour/games.h"
#include "app/room/scene/object_controller.h"
#include "app/room/scene/room_camera.h"
#include "app/room/scene/room_menu.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"

namespace app {
namespace {

constexpr float kSettleSeconds = 0.5f;

/// For the length of a game the camera keeps to the mascot and the menu cannot be opened.
void setGameRunning(const ObjectController& room, Object& mascot, bool running) {
    // Each call with true needs a later one with false, or the menu stays locked and the camera
    // held.
    setMenuButtonsInteractable(*room.pirel, !running);
    auto& lock = Camera::main()->object().get<LockOnChara>();
    lock._chara = mascot;
    lock.setEnabled(running);
}

std::string handItemPath(std::string_view hand) {
    // For "Gu" the word is "goo", which gives CharaData/EventItem/janken/goo/item_janken_goo.
    return fmt::format("CharaData/EventItem/janken/{0}/item_janken_{0}", JankenSystem::assetWord(hand));
}

}  // namespace

void CharaAI::beginAct(std::string_view name) {
    logs::debug("{}", name);
    // Until endAct the mascot has no collider to be touched or bumped into, and the tap router is
    // stopped.
    capsule().setEnabled(false);
    room().StopCoroutineObjCon();
}

void CharaAI::endAct() {
    capsule().setEnabled(true);
    startRoutine(StartObjCon());
    // Has to come last: the act itself runs in maincol, which this replaces.
    become(State::TouchcommWait, TouchcommWait());
}

// If the routine is stopped during the wait, the parameter stays on; MenuWait clears the ones that
// this can leave behind in the acts without a game.
Routine CharaAI::play(std::string_view parameter, float duration) {
    AnimationItems(parameter, true);
    co_await seconds(duration);
    AnimationItems(parameter, false);
}

Ref<Object> CharaAI::holdUp(std::string_view resourcePath) {
    const Model prop = resource<Model>(resourcePath);
    // A missing model gives null, and the act goes on with empty hands.
    return prop ? &rig::putOn(prop, object()) : nullptr;
}

Routine CharaAI::ActCampe() {
    beginAct("ActCampe");
    switchRoutine(subcol, FocusMe());
    const Ref<Object> placard = holdUp("CharaData/EventItem/item_placard_sign");
    // MenuWait finds the placard by this name and removes it when the menu cuts the act short.
    if (placard) placard->name = "EventItem";
    co_await play("actCampe", 4.16f);
    if (placard) placard->destroy();
    ResetSubcol();
    co_await seconds(kSettleSeconds);
    endAct();
}

Routine CharaAI::ActTiltNeck() {
    beginAct("ActtiltNeck");
    co_await play("actTiltHead", 1.25f);
    co_await seconds(kSettleSeconds);
    endAct();
}

Routine CharaAI::ActWaveHand() {
    beginAct("ActWaveHand");
    switchRoutine(subcol, FocusMe());
    co_await play("actWaveHand", 2.5f);
    ResetSubcol();
    co_await seconds(kSettleSeconds);
    endAct();
}

Routine CharaAI::ActGameTouch() {
    beginAct("ActGameTouch");
    setGameRunning(room(), object(), true);
    auto& cameraDrag = room().pirel->child("Panel").get<TuchMaterial>();
    cameraDrag.setEnabled(false);
    switchRoutine(subcol, FocusMe());
    AnimationItems("hitouchReady", true);
    co_await seconds(kSettleSeconds);

    // The turning ends before the ring appears, because the ring is placed once, when it is
    // enabled, and would not follow the hand.
    ResetSubcol();
    Object& ring = room().pirel->child("WorldSpaceUI/Circle");
    const Ref<Object> hand = rig::rightHand(object());
    // The target must be set before the ring is activated, as LockOnPointer reads it on being
    // enabled. A body without a right hand is itself the target.
    ring.get<LockOnPointer>().target = hand ? hand : object();
    ring.setActive(true);
    // A tap during this pause already counts: it clears _touchflag, and the wait below then ends
    // at once. That wait has no time limit.
    co_await seconds(kSettleSeconds);
    while (ring.get<Circle>()._touchflag) co_await nextFrame();

    AnimationItems("hitouchReady", false);
    AnimationItems("hitouch", true);
    // The sound falls 0.6 seconds into a movement of 2 seconds in all.
    co_await seconds(0.6f);
    SoundManager::Instance().sePlay(room().se_act_hitouch);
    co_await seconds(1.4f);
    AnimationItems("hitouch", false);
    co_await seconds(1.5f);

    setGameRunning(room(), object(), false);
    cameraDrag.setEnabled(true);
    endAct();
}

Routine CharaAI::ActGameJanken() {
    beginAct("ActGameJanken");
    setGameRunning(room(), object(), true);
    Object& dragPanel = room().pirel->child("Panel");
    dragPanel.setActive(false);
    switchRoutine(subcol, FocusMe());
    co_await seconds(kSettleSeconds);

    auto& game = room().pirel->child("JankenSystem").get<JankenSystem>();
    game.showButtons(true);
    while (game._jankenflag) co_await nextFrame();

    logs::debug("{}", game._mascothand);
    holdUp(handItemPath(game._mascothand));
    co_await play("actJanken", 3.75f);
    co_await seconds(1);
    // Sound and reaction are the mascot's own: when the player wins, it has lost and plays the
    // losing sound and actNG.
    SoundManager::Instance().sePlay(game._playerwin ? room().se_act_janken_lose : room().se_act_janken_win);
    const Routine reaction = game._playerwin ? play("actNG", 2.5f) : play("actOK", 1.25f);
    co_await reaction;

    // Readies the cards for another round: the chosen one can be pressed again, all are hidden,
    // and the raised _jankenflag makes the next game wait for a choice.
    game.HitBoxReset();
    game.showButtons(false);
    game._jankenflag = true;
    logs::debug("_playerwin {}", game._playerwin);
    ResetSubcol();
    setGameRunning(room(), object(), false);
    dragPanel.setActive(true);
    endAct();
}

}  // namespace app
