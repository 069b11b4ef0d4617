/*
 * Runs a mascot's behaviour by replacing one main routine with the next, each chosen by a weighted
 * draw, a tap, a contact or the menu. Changes of state go through become, which keeps state_, the
 * talking animation and maincol in step. Turning runs beside it in subcol and has to be stopped
 * separately. A mascot that walks has its NavAgent on, and one that stands has its NavObstacle on
 * instead; the tap handling reads the obstacle to tell which it is. The room's ObjectController
 * supplies the taps and is told when a talk has run its time.
 */
#include "app/room/behaviour/chara_ai.h"

#include "app/frame/sound/sound_manager.h"
#include "app/room/behaviour/walker.h"
#include "app/room/scene/object_controller.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

// Share of the remaining angle turned in each frame, so the turn starts fast and eases out: after
// 10 frames about 35% is left. It depends on the frame rate.
constexpr float kTurnShare = 0.1f;
/// Long enough for the mascot to get going, so that its next still frame is the arrival.
constexpr float kSetOffSeconds = 2;
constexpr float kMoment = 0.05f;
constexpr float kTalkSeconds = 5;
constexpr float kRouterPause = 0.5f;
constexpr float kDistanceToCamera = 8;
// Frames for which a mascot that has just begun to wait ignores taps, so that an earlier tap is
// not taken for a new one.
constexpr int kDeafFrames = 30;
constexpr float kBodyRadius = 1.2f;

Vec3 cameraPosition() { return Camera::main()->object().position(); }

/// Acts and the menu's hold count too: closing the menu switches every collider on, and a talk would leave such a
/// mascot rooted to the spot.
bool attendsToUser(CharaAI::State state) {
    using enum CharaAI::State;
    // Lists the states that leave a mascot free to talk. A state added to the enum counts as
    // attending until it is named here.
    return state != Idol && state != WalkNormal && state != WalkAway && state != WaitTime && state != CommTalk;
}

}  // namespace

ObjectController& CharaAI::room() const { return objController->get<ObjectController>(); }
odrovinkaController& CharaAI::walker() const { return object().get<odrovinkaController>(); }
NavAgent& CharaAI::agent() const { return object().get<NavAgent>(); }
NavObstacle& CharaAI::obstacle() const { return object().get<NavObstacle>(); }
CapsuleCollider& CharaAI::capsule() const { return object().get<CapsuleCollider>(); }

void CharaAI::start() {
    emotionType = ANGLY;
    objController = Object::find("ObjectController");
    logs::debug("emotion :Angry");
    mainActionRatio = {{IDOL, 30}, {WALK, 50}, {ACT, 20}};
    idolRatio = {{IDOL_SHROT, 34}, {IDOL_NORMAL, 33}, {IDOL_LONG, 33}};
    // The weights add up to 165, not 100; Roulette sums them itself, so each act has one chance in
    // five.
    actRatio = {{ACT_CAMPE, 33}, {ACT_TILT_NECK, 33}, {ACT_WAVE_HAND, 33}, {ACT_GAME_TOUCH, 33}, {ACT_GAME_JANKEN, 33}};
    walkRatio = {{WALK_NORMAL, 100}};
    capsule().triggerBegan.add({this, &CharaAI::onContact});
    // Comes after the tables are filled, since the draw and those that follow from it read them.
    Roulette(mainActionRatio);
}

void CharaAI::become(State state, Routine routine) {
    state_ = state;
    AnimationItems("actTalk", state == State::CommTalk);
    // Comes last because the caller is often the very routine that maincol holds and that is
    // replaced here.
    switchRoutine(maincol, std::move(routine));
}

void CharaAI::Roulette(const Table& table) {
    int slots = 0;
    for (const auto& [key, weight] : table) slots += weight;
    int slot = Random::range(0, slots);
    for (const auto& [key, weight] : table) {
        // With weights 30, 50 and 20, a draw of 45 drops to 15 after the first and to -35 after
        // the second, so the second key is entered.
        if ((slot -= weight) < 0) return enter(key);
    }
}

void CharaAI::enter(std::string_view key) {
    // A mascot left alone does not act: ACT idles too, which makes idling as likely as walking, 50
    // to 50. Acts are drawn from actRatio after a tap.
    if (key == IDOL || key == ACT) Idol();
    if (key == WALK) Walk();
    if (key == IDOL_SHROT) become(State::Idol, IdolTimeShort());
    if (key == IDOL_NORMAL) become(State::Idol, IdolTimeNormal());
    if (key == IDOL_LONG) become(State::Idol, IdolTimeLong());
    if (key == WALK_NORMAL) become(State::WalkNormal, WalkNormal());
    if (key == ACT_CAMPE) become(State::ActCampe, ActCampe());
    if (key == ACT_TILT_NECK) become(State::ActTiltNeck, ActTiltNeck());
    if (key == ACT_WAVE_HAND) become(State::ActWaveHand, ActWaveHand());
    if (key == ACT_GAME_TOUCH) become(State::ActGameTouch, ActGameTouch());
    if (key == ACT_GAME_JANKEN) become(State::ActGameJanken, ActGameJanken());
}

void CharaAI::AnimationItems(std::string_view name, bool value) { rig::setParameter(object(), name, value); }

Routine CharaAI::StartObjCon() {
    co_await seconds(kRouterPause);
    room().StartCoroutineObjCon();
}

// ---- Left alone

Routine CharaAI::pause(std::string_view name, float extraSeconds) {
    logs::debug("{}", name);
    // Added to the extra time, this makes pauses of 3, 3.7 and 4.3 seconds.
    co_await seconds(1);
    co_await seconds(extraSeconds);
    Roulette(mainActionRatio);
}

Routine CharaAI::stroll(std::string_view name) {
    logs::debug("{}", name);
    walker().Walk();
    co_await seconds(kSetOffSeconds);
    // Drops an arrival noted while the mascot was still setting off; the loop then waits for the
    // walker to raise the flag anew.
    walker().walkflag = false;
    while (!walker().walkflag) co_await nextFrame();
    logs::debug("{} break", name);
    walker().walkflag = false;
    Roulette(mainActionRatio);
}

// ---- Called by a tap

void CharaAI::TouchComm() {
    logs::debug("Touch Comm");
    // Ends any turning towards a talk partner, which would otherwise go on during the walk to the
    // camera.
    ResetSubcol();
    become(State::WaitTime, WaitTime());
}

Routine CharaAI::WaitTime() {
    co_await seconds(kMoment);
    become(State::TouchcommMove, TouchcommMove());
}

Routine CharaAI::TouchcommMove() {
    SoundManager::Instance().sePlay(room().se_mascot_touch);
    logs::debug("TouchcommMove");
    const Vec3 camera = cameraPosition();
    // The goal is fixed here, 8 units along z from the camera, and does not follow it later. A
    // mascot with its obstacle on is standing with its agent off, so it is not sent walking.
    if (!obstacle().enabled()) walker().Walk(camera.x, camera.y, camera.z + kDistanceToCamera);
    co_await seconds(kMoment);
    walker().walkflag = false;

    while (!walker().walkflag) {
        const Ref<Object> tapped = room().tappedObject();
        const auto* other = tapped ? tapped->tryGet<CharaAI>() : nullptr;
        // Gives up the approach when another mascot is tapped. A second tap on this one does not
        // count, as its own state is TouchcommMove.
        if (other && other->state_ != State::TouchcommMove) co_return become(State::WalkNormal, WalkNormal());
        co_await nextFrame();
    }
    logs::debug("TouchcommMove break");
    walker().walkflag = false;
    become(State::TouchcommWait, TouchcommWait());
}

Routine CharaAI::TouchcommWait() {
    standStill();
    Ref<Object> tapped;
    for (int frame = 0; !tapped;) {
        co_await nextFrame();
        turnTowards(cameraPosition());
        frame = std::min(frame + 1, kDeafFrames);
        // The counter stops at its limit, so from the 30th frame on every frame looks for a tap.
        if (frame == kDeafFrames) tapped = room().tappedObject();
    }

    // Tapping something whose obstacle is on leads to an act; any other tapped object sends the
    // mascot walking again.
    if (const auto* standing = tapped->tryGet<NavObstacle>(); standing && standing->enabled()) {
        logs::debug("Actiafa");
        SoundManager::Instance().sePlay(room().se_mascot_touch);
        co_return Roulette(actRatio);
    }
    // The obstacle goes a frame before walkOn brings the agent back, so the two are not on
    // together.
    obstacle().setEnabled(false);
    co_await nextFrame();
    walkOn();
}

void CharaAI::standStill() {
    agent().setEnabled(false);
    obstacle().setEnabled(true);
}

// The caller must have switched the obstacle off already, or the next tap would find the mascot
// standing and not call it over.
void CharaAI::walkOn() {
    agent().setEnabled(true);
    logs::debug("Cam TouchcommWait  ");
    become(State::WalkNormal, WalkNormal());
}

// ---- Talks

void CharaAI::onContact(Object& other) {
    const auto* partner = other.tryGet<CharaAI>();
    // CommTalk counts as free, so when one of a pair has begun to talk, the other can still join
    // on its own contact.
    if (!partner || attendsToUser(partner->state_) || attendsToUser(state_)) return;
    logs::debug("{}   Enter************", other.name);
    agent().resetPath();
    // The partner's place is taken once, and the mascot keeps turning to that point.
    const Vec3 at = other.position();
    ReFoucusPoint(at.x, at.y, at.z);
    become(State::CommTalk, CommTalk());
}

Routine CharaAI::CommTalk() {
    logs::debug("CommTalk");
    co_await seconds(kTalkSeconds);
    // The state stays CommTalk until StopComm is called; this routine does not end the talk
    // itself.
    room().ResetCharaComm();
}

void CharaAI::StopComm() {
    ResetSubcol();
    become(State::WalkAway, WalkAway());
}

// ---- Held by the menu

void CharaAI::MenuPhase() {
    logs::debug("Touch Comm");
    // If the menu opens again at once, a release still under way would switch the agent back on
    // and walk the mascot off.
    stopRoutine(leavingMenu_);
    ResetSubcol();
    become(State::MenuWait, MenuWait());
}

Routine CharaAI::MenuWait() {
    co_await seconds(kMoment);
    standStill();
    capsule().setEnabled(false);
    // Clears what an interrupted act may have left on, as its own clean-up no longer runs.
    for (std::string_view parameter : {"actWaveHand", "actCampe", "actTiltHead"}) AnimationItems(parameter, false);
    if (const Ref<Object> placard = object().findChild("EventItem")) placard->destroy();
    // An act cut short had stopped the tap router, and its endAct will not restart it.
    startRoutine(StartObjCon());
    // Does not return, so the hold lasts until another routine takes the place of this one.
    co_await FocusMe();
}

// Runs in a routine of its own, since maincol goes on facing the camera until walkOn replaces it.
void CharaAI::MenuPhaseEnd() { switchRoutine(leavingMenu_, leaveMenu()); }

Routine CharaAI::leaveMenu() {
    startRoutine(StartObjCon());
    obstacle().setEnabled(false);
    co_await nextFrame();
    capsule().setEnabled(true);
    walkOn();
}

// ---- Turning

void CharaAI::ResetSubcol() {
    stopRoutine(subcol);
    subcol = {};
}

Routine CharaAI::FocusMe() {
    for (;;) {
        co_await nextFrame();
        turnTowards(cameraPosition());
    }
}

Routine CharaAI::FocusPoint(float x, float y, float z) {
    for (;;) {
        co_await nextFrame();
        turnTowards({x, y, z});
    }
}

void CharaAI::turnTowards(Vec3 target) {
    const Vec3 direction = (target - object().position()) * Vec3(1, 0, 1);
    // Straight above or below the target there is no direction to look in, and normalizing a zero
    // vector would fail.
    if (direction == Vec3(0)) return;
    object().setRotation(glm::normalize(glm::slerp(object().rotation(), lookRotation(direction), kTurnShare)));
}

void buildRoomMascot(Object& root) {
    rig::buildRoot(root);
    if (const Model shadow = resource<Model>("CharaData/shadow")) shadow.instantiate(&root);
    root.add<NavAgent>().radius = kBodyRadius;
    auto& obstacle = root.add<NavObstacle>();
    obstacle.radius = kBodyRadius;
    // Starts off because the agent starts on: a new mascot is ready to walk.
    obstacle.setEnabled(false);
    root.add<odrovinkaController>();
    root.add<CharaAIcommHitBox>();
    root.add<CharaAI>().setEnabled(false);
}

}  // namespace app
