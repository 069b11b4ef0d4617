#pragma once

#include <array>

#include "app/room/mascot/mascot_data_load.h"
#include "engine/ui/events.h"
#include "engine/ui/slider.h"

// The AR camera's mascots: how they are picked, moved and turned, and their six motions.
namespace app {

/// On the touch panel. A tap picks the mascot under it, one finger drags the last one touched, two move it nearer or
/// further, and the sliders turn the picked one.
class ObjTouchAction : public MascotTouchControl, public PointerHandler {
public:
    /// The shot button shows; the sliders show.
    static constexpr int MOVE = 1, ANGLE = 2;
    /// The slider angles of a mascot that has never been turned, which leave it as it stands.
    static constexpr Vec3 kUnturned{180};

    int transformFlag = MOVE;
    /// A drag may move `hit`.
    bool touchFlag = false;
    /// Two fingers have pinched since the last single one.
    bool moveflag = false;
    Ref<Slider> Xslider, Yslider, Zslider;
    Ref<Object> moveButton, angleButton, sliderController, shotButton;
    /// The stored slider angles of "drovinka0" and "drovinka1". Other mascots have none.
    std::array<Vec3, 2> drovinkaArray{kUnturned, kUnturned};
    Ref<Object> _maincontroller;

    void setTransFormFlag(int mode) { transformFlag = mode; }
    /// Between moving and turning.
    void setTransFormFlag2();
    void MoveXslider() { turnBySliders(); }
    void MoveYslider() { turnBySliders(); }
    void MoveZslider() { turnBySliders(); }
    void SaveDrovinkaRotate();
    void LoadDrovinkaRotate();

    bool handles(PointerAction action) const override;
    void onPointer(PointerAction action, const PointerData& event) override;

private:
    void start() override;
    void update() override;
    void tap();
    void turnBySliders();
    /// The slot of the selected mascot, if it has one.
    Vec3* storedAngles();
};

/// On every AR mascot: its six motions. A flag is false for the motion that plays.
class ARCameraMascotAnimController : public Component {
public:
    bool _animationwalkflag = true, _animationbyeflag = true, _animationwavehandflag = true, _animationthinkflag = true,
         _animationsonobajumpflag = true, _animationidleflag = true;

    void AnimationWalk() { motion(_animationwalkflag, "testBool"); }
    void AnimationBye() { motion(_animationbyeflag, "actTiltHead"); }
    void AnimationWaveHand() { motion(_animationwavehandflag, "actWaveHand"); }
    void AnimationThink() { motion(_animationthinkflag, "actThink"); }
    void AnimationSonobaJump() { motion(_animationsonobajumpflag, "actSonobaJump"); }
    void AnimationIdel() { motion(_animationidleflag, {}); }

    void AnimationPlay() { setAnimating(true); }
    /// Freezes the mascot in its pose.
    void AnimationStop() { setAnimating(false); }
    void AllAnimationCancel();
    void ChangeMotion(std::string_view parameter, bool value) { rig::setParameter(object(), parameter, value); }
    void HideParticle() { showEffect(false); }
    void DispParticle() { showEffect(true); }
    static bool HasChild(const Object& object) { return object.childCount() > 0; }

private:
    /// A second press of the motion that plays freezes it.
    void motion(bool& flag, std::string_view parameter);
    void setAnimating(bool on);
    void showEffect(bool shown);
};

/// Puts its mascot where all AR mascots start, unturned.
class ARCameraMacotController : public Component {
public:
    static constexpr Vec3 kStart{0, 0, 10};

private:
    void start() override;
};

/// The six motion buttons, which act on the selected mascot and mark themselves in their row.
class ARCameraMotionButton : public Component {
public:
    Ref<Object> _maincontroller;

    void AnimationIdle() { play(&ARCameraMascotAnimController::AnimationIdel); }
    void AnimationBye() { play(&ARCameraMascotAnimController::AnimationBye); }
    void AnimationWaveHand() { play(&ARCameraMascotAnimController::AnimationWaveHand); }
    void AnimationWalk() { play(&ARCameraMascotAnimController::AnimationWalk); }
    void AnimationSonobaJump() { play(&ARCameraMascotAnimController::AnimationSonobaJump); }
    void AnimationThink() { play(&ARCameraMascotAnimController::AnimationThink); }

private:
    void play(void (ARCameraMascotAnimController::*motion)());
};

/// Shows or hides the mascot of its place in its row.
class ARCameraMascotButton : public Component {
public:
    Ref<Object> _maincontroller;

    void MascotButtonFunction();
};

/// One of the two tabs, motions and mascots, each with its row of icons.
class ARCameraMenuTab : public Component {
public:
    Ref<Object> _hideIcons, _dispIcons, _otherButton;
    bool _PushFlag = false;

    void MenuTabFunction();
    void MascotButton();

private:
    void start() override;
};

/// Starts and freezes every AR mascot's motion and effect.
void startMascotAnimation(const MascotDataLoad& mascots);
void stopMascotAnimation(const MascotDataLoad& mascots);

inline constexpr std::string_view kArMascotTemplate = "Drovinka_ppl_arcamera";

/// The AR mascots' template: the anchors, and the two components above on the root.
void buildArMascot(Object& root);

}  // namespace app
