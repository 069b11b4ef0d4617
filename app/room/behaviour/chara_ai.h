#pragma once

#include "app/prelude.h"

namespace engine {
class CapsuleCollider;
class NavAgent;
class NavObstacle;
}  // namespace engine

namespace app {

class ObjectController;
class odrovinkaController;

/// The life of a mascot in the room, as a state machine whose states are routines.
///
/// Left alone it idles and walks by weighted draws, and talks to any free mascot that it bumps into. A tap brings it
/// to the camera, where it waits and plays one of five acts at each further tap. The menu can hold it still.
class CharaAI : public Component {
public:
    /// What the main routine is; the three idle pauses count as one.
    enum class State {
        Idol,
        WalkNormal,
        WalkAway,
        WaitTime,
        TouchcommMove,
        TouchcommWait,
        ActCampe,
        ActTiltNeck,
        ActWaveHand,
        ActGameTouch,
        ActGameJanken,
        CommTalk,
        MenuWait
    };
    /// Keys with their weights.
    using Table = std::vector<std::pair<std::string_view, int>>;

    static constexpr int ANGLY = 1;
    static constexpr std::string_view IDOL = "idol", WALK = "walk", ACT = "action";
    static constexpr std::string_view IDOL_SHROT = "idol_short", IDOL_NORMAL = "idol_normal", IDOL_LONG = "idol_long";
    static constexpr std::string_view ACT_CAMPE = "act_campe", ACT_TILT_NECK = "act_tilt_neck",
                                      ACT_WAVE_HAND = "act_wave_hand";
    static constexpr std::string_view ACT_GAME_JANKEN = "act_game_janken", ACT_GAME_TOUCH = "act_game_touch";
    static constexpr std::string_view WALK_NORMAL = "walk_normal";

    int emotionType = 0;
    Table mainActionRatio, idolRatio, actRatio, walkRatio;
    /// The present state, and the turning that goes on beside it.
    Routine maincol, subcol;
    int char_status = 0;
    Ref<Object> objController;

    State state() const { return state_; }

    /// Begins the walk to the camera.
    void TouchComm();
    /// Holds the mascot still, facing the camera, and lets it go again.
    void MenuPhase();
    void MenuPhaseEnd();

    /// Whether it is talking.
    bool CheckCharaStutas() const { return state_ == State::CommTalk; }
    /// Ends a talk: it walks away.
    void StopComm();

    void ResetSubcol();
    /// Keeps turning towards the point.
    void ReFoucusPoint(float x, float y, float z) { switchRoutine(subcol, FocusPoint(x, y, z)); }

    /// Sets a parameter on the body and on all that it wears.
    void AnimationItems(std::string_view name, bool value);
    static bool HasChild(const Object& object) { return object.childCount() > 0; }

    /// Draws a key by weight and goes to the state that it names.
    void Roulette(const Table& table);

    /// Has the tap router resume half a second from now.
    Routine StartObjCon();

private:
    void start() override;
    void onContact(Object& other);
    void become(State state, Routine routine);
    void enter(std::string_view key);

    ObjectController& room() const;
    odrovinkaController& walker() const;
    NavAgent& agent() const;
    NavObstacle& obstacle() const;
    CapsuleCollider& capsule() const;

    void Idol() { Roulette(idolRatio); }
    void Walk() { Roulette(walkRatio); }
    Routine IdolTimeShort() { return pause("IdolTimeShort", 2); }
    Routine IdolTimeNormal() { return pause("IdolTimeNormal", 2.7f); }
    Routine IdolTimeLong() { return pause("IdolTimeLong", 3.3f); }
    Routine WalkNormal() { return stroll("WalkNormal"); }
    Routine WalkAway() { return stroll("WalkAway"); }
    Routine pause(std::string_view name, float extraSeconds);
    Routine stroll(std::string_view name);

    Routine WaitTime();
    Routine TouchcommMove();
    Routine TouchcommWait();
    Routine CommTalk();
    Routine MenuWait();
    Routine leaveMenu();
    void standStill();
    void walkOn();

    Routine FocusMe();
    Routine FocusPoint(float x, float y, float z);
    void turnTowards(Vec3 target);

    // In chara_acts.cpp.
    Routine ActCampe();
    Routine ActTiltNeck();
    Routine ActWaveHand();
    Routine ActGameTouch();
    Routine ActGameJanken();
    void beginAct(std::string_view name);
    void endAct();
    Routine play(std::string_view parameter, float duration);
    Ref<Object> holdUp(std::string_view resourcePath);

    State state_ = State::Idol;
    Routine leavingMenu_;
};

/// The template of the room's mascots, whose `CharaAI` is disabled until they are dressed.
void buildRoomMascot(Object& root);

}  // namespace app
