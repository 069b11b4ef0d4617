/*
 * Builds the hierarchy of a mascot and finds parts in it again. `buildRoot` makes the anchors and
 * `putOn` hangs parts under them; the lookups then go by anchor name, bone path or child position,
 * so these must agree with the models.
 */
#include "app/room/mascot/rig.h"

#include "engine/physics/collider.h"

namespace app::rig {
namespace {

constexpr int kSkinChild = 1;

}  // namespace

std::string tagOf(int index) { return "drovinka" + std::to_string(index); }

void buildRoot(Object& root) {
    for (std::string_view anchor : kAnimatedAnchors) root.addChild(std::string(anchor));
    root.addChild("Effect");

    auto& capsule = root.add<CapsuleCollider>();
    capsule.center = {0, 0.24f, 0};
    capsule.radius = 0.19f;
    capsule.height = 0.62f;
    capsule.isTrigger = true;
}

Object& putOn(const Model& part, Object& holder) {
    Object& worn = part.instantiate(&holder);
    Pose{}.applyTo(worn);
    return worn;
}

void applyPaint(Object& paintCopy, const Model& paint) {
    // Everything is hidden first, so the early return leaves the copy invisible; a copy with a
    // single child has no child 1 and stays hidden as well.
    for (MeshRenderer* renderer : paintCopy.allInChildren<MeshRenderer>()) renderer->setEnabled(false);
    if (!paint || paint.data().materials.empty() || paintCopy.childCount() <= kSkinChild) return;
    for (MeshRenderer* renderer : paintCopy.child(kSkinChild).allInChildren<MeshRenderer>()) {
        renderer->materials = {paint.data().materials.front()};
        renderer->setEnabled(true);
    }
}

std::vector<Animator*> animators(const Object& root) {
    std::vector<Animator*> found;
    for (std::string_view name : kAnimatedAnchors) {
        const Object& anchor = root.child(name);
        if (anchor.childCount() == 0) continue;
        // Looks at the first child alone, so a part must come first under its anchor to be found.
        if (auto* animator = anchor.child(0).tryGet<Animator>()) found.push_back(animator);
    }
    return found;
}

void setParameter(const Object& root, std::string_view parameter, bool value) {
    // The parts have separate animators, so one that missed the value would fall out of step with
    // the others.
    for (Animator* animator : animators(root)) animator->setBool(parameter, value);
}

Ref<Object> upperBody(const Object& root) {
    const Ref<Object> anchor = root.findChild("Character");
    if (!anchor || anchor->childCount() == 0) return nullptr;
    return anchor->child(0).findChild("metarig/spine_001/spine_002/spine_003/spine_004");
}

Ref<Object> rightHand(const Object& root) {
    const Ref<Object> chest = upperBody(root);
    return chest ? chest->findChild("arm_upper_r/arm_fore_r/arm_hand_r/arm_hand_r_end") : nullptr;
}

}  // namespace app::rig
