/*
 * Lets the user pick, drag, pinch and turn AR mascots, play their motions and show or hide them. A
 * press casts a ray, and what it meets becomes the target of drags and pinches; if its tag is a
 * mascot's, that tag goes into the shared MascotDataLoad. The motion buttons read the tag from
 * there to find their mascot, and the slider angles are stored by it. Sliders act on the mascot
 * picked last, while drags act on whatever was pressed last. The motion flags live on each mascot,
 * so pressing a button again can freeze what it started.
 */
#include "app/room/ar_camera/ar_mascot.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace app {
namespace {

// Pointer travel that moves a mascot by one world unit; the pinch has its own, quicker scale
// below.
constexpr float kDragToWorld = 400;
constexpr float kPinchToWorld = 100;
constexpr Color kMarked = Color::black().withAlpha(120 / 255.f);

// Hides by transparency and leaves the object active. Raycasts are let through as well, or the
// unseen group would still catch touches.
void setGroup(Object& object, bool shown) {
    auto& group = object.get<CanvasGroup>();
    group.alpha = shown ? 1 : 0;
    group.interactable = group.blocksRaycasts = shown;
}

MascotDataLoad& mascotsOf(const Ref<Object>& mainController) { return mainController->get<MascotDataLoad>(); }

}  // namespace

void ObjTouchAction::start() {
    setGroup(*angleButton, false);
    transformFlag = MOVE;
    touchFlag = false;
    drovinkaArray = {kUnturned, kUnturned};
}

void ObjTouchAction::update() {
    // Comes before the touches are read, so that a pinch in this frame already works on the new
    // hit.
    if (input::pointerDown()) tap();

    const auto touches = input::touches();
    if (touches.size() == 1) {
        // When one finger of a pinch is lifted, the one that stays takes up the drag again without
        // a new press.
        if (moveflag) {
            touchFlag = true;
            moveflag = false;
        }
        if (touches[0].phase == TouchPhase::Ended) touchFlag = false;
    } else if (touches.size() == 2) {
        touchFlag = false;
        moveflag = true;
        // Taking each finger's delta off its position gives the gap of the frame before. If the
        // fingers spread from 200 to 250, change is -50 and z grows by 0.5.
        const Vec2 before = (touches[0].position - touches[0].delta) - (touches[1].position - touches[1].delta);
        const float change = glm::length(before) - glm::length(touches[0].position - touches[1].position);
        if (hit && hit->object) {
            Object& moved = *hit->object;
            moved.setPosition(moved.position() + Vec3(0, 0, change / -kPinchToWorld));
        }
    }
}

void ObjTouchAction::tap() {
    const Vec2 point = input::pointerPosition();
    // Replaced at each press, even by a miss, so a drag that starts beside the mascots moves
    // nothing.
    hit = physics::raycast(Camera::main()->screenRay(point));
    if (!hit) return;
    touchFlag = true;
    const Object* over = events::hitTest(point);
    if (over && over->name == "Handle") return;

    auto& mascots = mascotsOf(_maincontroller);
    const std::string& tag = hit->object->tag;
    for (int index = 0; index + 1 < std::ssize(mascots.characters.charas); ++index) {
        if (tag != rig::tagOf(index)) continue;
        // Tag and deltahit must be set before the load, which finds the slot by the tag and turns
        // the object in deltahit.
        mascots._nowtouchtagname = tag;
        deltahit = hit;
        LoadDrovinkaRotate();
    }
}

bool ObjTouchAction::handles(PointerAction action) const {
    using enum PointerAction;
    return action == BeginDrag || action == Drag || action == EndDrag;
}

void ObjTouchAction::onPointer(PointerAction action, const PointerData& event) {
    if (action == PointerAction::EndDrag) touchFlag = false;
    // The hit object is checked again at each drag event, since it may be gone by then.
    if (action != PointerAction::Drag || !touchFlag || !hit || !hit->object) return;
    Object& moved = *hit->object;
    // The two modes drag sideways in opposite directions, and any other mode not at all. In MOVE,
    // a delta of (40, 20) along the turned axes shifts the mascot by (-0.1, 0.05, 0).
    const float across = transformFlag == MOVE ? -1 : transformFlag == ANGLE ? 1 : 0;
    if (across == 0) return;
    // Along the picture's own axes, which lie across the screen while the camera is turned for the sideways layout:
    // a camera turned one way turns the picture the other.
    const Vec2 delta = inTurnedAxes(event.delta, -Camera::main()->object().localEuler().z);
    moved.setPosition(moved.position() + Vec3(across * delta.x, delta.y, 0) / kDragToWorld);
}

Vec3* ObjTouchAction::storedAngles() {
    const std::string& tag = mascotsOf(_maincontroller)._nowtouchtagname;
    for (int slot = 0; slot < std::ssize(drovinkaArray); ++slot) {
        if (tag == rig::tagOf(slot)) return &drovinkaArray[slot];
    }
    // Reached when no mascot has been picked, or one without a slot; loading and saving then do
    // nothing.
    return nullptr;
}

void ObjTouchAction::LoadDrovinkaRotate() {
    const Vec3* angles = storedAngles();
    if (!angles) return;
    Xslider->setValue(angles->x);
    Yslider->setValue(angles->y);
    Zslider->setValue(angles->z);
    if (deltahit && deltahit->object)
        deltahit->object->setLocalEuler({Xslider->value(), Yslider->value(), Zslider->value()});
}

// Turning by the sliders does not store anything by itself: angles that were not saved here are
// replaced by the slot's at the next load.
void ObjTouchAction::SaveDrovinkaRotate() {
    if (Vec3* angles = storedAngles()) *angles = {Xslider->value(), Yslider->value(), Zslider->value()};
}

void ObjTouchAction::turnBySliders() {
    touchFlag = true;
    if (deltahit && deltahit->object)
        deltahit->object->setLocalEuler({Xslider->value(), Yslider->value(), Zslider->value()});
}

void ObjTouchAction::setTransFormFlag2() {
    if (transformFlag != MOVE && transformFlag != ANGLE) return;
    // Taken from the old mode before it changes. From MOVE it is true: the shot button goes, the
    // sliders come, and the mode ends as ANGLE.
    const bool turning = transformFlag == MOVE;
    setGroup(*shotButton, !turning);
    setGroup(*sliderController, turning);
    // The mode buttons show the mode that is on.
    setGroup(*moveButton, !turning);
    setGroup(*angleButton, turning);
    transformFlag = turning ? ANGLE : MOVE;
}

void ARCameraMascotAnimController::motion(bool& flag, std::string_view parameter) {
    // Wakes a frozen mascot before its parameters change; the freezing branch below switches the
    // animators off again.
    AnimationPlay();
    if (!flag) {
        flag = true;
        AnimationStop();
        return;
    }
    AllAnimationCancel();
    if (!parameter.empty()) ChangeMotion(parameter, true);
    for (bool* each : {&_animationwalkflag, &_animationbyeflag, &_animationwavehandflag, &_animationthinkflag,
                       &_animationsonobajumpflag, &_animationidleflag}) {
        *each = true;
    }
    // Must follow the loop, because flag refers to one of the six just raised. After walk and then
    // bye, the walk flag is true again, so pressing walk starts it instead of freezing.
    flag = false;
}

void ARCameraMascotAnimController::AllAnimationCancel() {
    for (std::string_view parameter : {"testBool", "actTiltHead", "actWaveHand", "actThink", "actSonobaJump"}) {
        ChangeMotion(parameter, false);
    }
}

void ARCameraMascotAnimController::setAnimating(bool on) {
    for (Animator* animator : rig::animators(object())) animator->setEnabled(on);
}

void ARCameraMascotAnimController::showEffect(bool shown) {
    const Object& effect = object().child("Effect");
    if (HasChild(effect)) effect.child(0).setActive(shown);
}

void ARCameraMacotController::start() {
    object().setPosition(kStart);
    object().setLocalEuler(Vec3(0));
}

void ARCameraMotionButton::play(void (ARCameraMascotAnimController::*motion)()) {
    const std::string& tag = Object::find("MainController")->get<MascotDataLoad>()._nowtouchtagname;
    const Ref<Object> mascot = tag.empty() ? nullptr : Object::findWithTag(tag);
    // With nothing picked, or the mascot not found, the row keeps its present mark.
    if (!mascot) return;
    (mascot->get<ARCameraMascotAnimController>().*motion)();
    // The siblings include this button, so its own mark has to come after the row is cleared.
    for (Object* sibling : object().parent()->children()) sibling->get<Image>().color = Color::white();
    object().get<Image>().color = kMarked;
}

void ARCameraMascotButton::MascotButtonFunction() {
    const auto& mascots = Object::find("MainController")->get<MascotDataLoad>().ListChara;
    const int index = object().siblingIndex();
    // Buttons and mascots are paired by position; a button beyond the end of the list does
    // nothing.
    if (index >= std::ssize(mascots)) return;
    mascots[index]->setActive(!mascots[index]->active());
}

void ARCameraMenuTab::start() {
    if (_PushFlag) object().get<Button>().interactable = false;
}

void ARCameraMenuTab::MenuTabFunction() {
    _hideIcons->setActive(false);
    _dispIcons->setActive(true);
}

void ARCameraMenuTab::MascotButton() {
    // The tab in use cannot be pressed again, and the other is released in the same step, so one
    // of the two stays open to a press.
    object().get<Button>().interactable = false;
    _otherButton->get<Button>().interactable = true;
    _PushFlag = true;
    _otherButton->get<ARCameraMenuTab>()._PushFlag = false;
}

void startMascotAnimation(const MascotDataLoad& mascots) {
    for (const Ref<Object>& mascot : mascots.ListChara) {
        auto& motions = mascot->get<ARCameraMascotAnimController>();
        motions.AnimationPlay();
        motions.DispParticle();
    }
}

void stopMascotAnimation(const MascotDataLoad& mascots) {
    for (const Ref<Object>& mascot : mascots.ListChara) {
        auto& motions = mascot->get<ARCameraMascotAnimController>();
        motions.AnimationStop();
        motions.HideParticle();
    }
}

void buildArMascot(Object& root) {
    rig::buildRoot(root);
    root.add<ARCameraMacotController>();
    root.add<ARCameraMascotAnimController>();
}

}  // namespace app
