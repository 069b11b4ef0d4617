#pragma once

#include "app/prelude.h"
#include "engine/anim/animator.h"

/// A mascot is a root with one anchor for each kind of part. Every part is a model with its own skeleton and animator.
namespace app::rig {

inline constexpr std::string_view kRoomTemplate = "Drovinka_ppl_room";
inline constexpr std::string_view kRoomController = "CharaData/CharaAnimation/Drovinka_ppl";
inline constexpr std::string_view kCameraController =
    "CharaData/CharaAnimation/MascotCameraAnimation/Drovinka_ppl_mascotcamera";

/// The scale of a root whose size factors are 1.
inline constexpr float kBaseScale = 7;

/// The anchors whose parts are animated: all but "Effect".
inline constexpr std::string_view kAnimatedAnchors[] = {"Character", "Body", "Back", "Arms", "Face", "Head", "Paint"};

/// "drovinka" and the index: the tag of one of the user's mascots.
std::string tagOf(int index);

/// Gives a template's root the eight anchors and a capsule collider.
void buildRoot(Object& root);

/// Hangs a copy of a part under an anchor, or under a doll, where it takes on the place, turn and scale of that.
Object& putOn(const Model& part, Object& holder);

/// Makes a copy of a body type show nothing but its skin, in the material of `paint`; with an empty one, nothing.
void applyPaint(Object& paintCopy, const Model& paint);

/// The animators of the parts that the mascot has.
std::vector<Animator*> animators(const Object& root);

void setParameter(const Object& root, std::string_view parameter, bool value);

/// Both are empty for a mascot without a body.
Ref<Object> upperBody(const Object& root);
Ref<Object> rightHand(const Object& root);

}  // namespace app::rig
