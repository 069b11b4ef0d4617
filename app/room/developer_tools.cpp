/*
 * Gives testers direct control of a mascot and its room: sliders move the camera and turn bones,
 * and other actions change clothes, swap the room's texture, reload the scene or alter the
 * proportions of bones.
 */
#include "app/room/developer_tools.h"

#include "app/room/mascot/rig.h"
#include "app/room/scene/pirel.h"
#include "engine/ui/slider.h"

namespace app {
namespace {

// Added to the slider's value: 0 puts the camera at z -10.87, and 2 at -8.87.
constexpr float kSliderCameraZ = -10.87f;
constexpr float kLeastProportion = 0.7f, kMostProportion = 1.3f;

void setCoordinate(Object& object, int axis, float value) {
    Vec3 position = object.position();
    position[axis] = value;
    object.setPosition(position);
}

}  // namespace

void Pirel::wearOnly(Ref<Object> clothing) {
    // Anything that is none of the three pieces hides them all.
    for (const Ref<Object>& piece : {Tshirt, Tshirtkuro, Taski}) piece->setActive(piece == clothing);
}

void Pirel::BuutonDisplauOff() {
    bars->setActive(!bars->active());
    // Read after the bars have switched, so the buttons show exactly when the bars do not.
    for (const Ref<Object>& button : {tshirtBuuton, taskiBuuton, nakedBuuton, tshirtBuuton2})
        button->setActive(!bars->active());
}

void Pirel::RoomChange() {
    TargetMaterial->material().mainTexture = flag ? roomA_tex : roomB_tex;
    flag = !flag;
}

void Pirel::CameraPositonChange(const Slider& control) {
    setCoordinate(*mainCamera, 2, control.value() + kSliderCameraZ);
}

void Pirel::CameraPositonXChange(const Slider& control) { setCoordinate(*mainCamera, 0, control.value()); }

void Pirel::PositionRest() {
    const std::vector<Scene*> loaded = scenes::loaded();
    // The first holds what is kept across scenes.
    for (size_t i = 1; i < loaded.size(); ++i) loaded[i]->unload();
    scenes::setActive(scenes::load("Pirel"));
}

void ObjBornAnim::Animation(Object& bone) {
    if (flag != "X" && flag != "Y" && flag != "Z") return;
    Vec3 angles = bone.localEuler();
    // The check above keeps the index within 0 to 2: "Y" gives 1, the y angle.
    angles[flag[0] - 'X'] = object().get<Slider>().value();
    bone.setLocalEuler(angles);
}

void ObjeScalling::start() {
    for (const Ref<Object>& bone : {body, body2, body3, leftarm, rightarm, neck, ear_l_001, ear_r_001}) {
        // Each axis is drawn separately, so a bone may grow wider and shorter at once.
        for (int axis = 0; axis < 3; ++axis) bone->localScale[axis] = Random::range(kLeastProportion, kMostProportion);
    }
}

void ScallingController::ScallModel(int kind, int number) {
    if (kind != 1) return;
    for (const Animator* part : rig::animators(*Object::findWithTag(rig::tagOf(number)))) {
        // The scale is set, not multiplied, so repeated calls do not add up.
        if (const Ref<Object> skeleton = part->object().findChild("metarig")) skeleton->child(0).localScale = {2, 1, 1};
    }
}

}  // namespace app
