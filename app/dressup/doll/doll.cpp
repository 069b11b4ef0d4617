/*
 * Dresses a doll by adding one child for each part, and remembers on the child which model and
 * kind it came from. That record is what hasBody and copyInto work from, so no separate list of
 * worn parts has to be kept in step. The touch panel turns the finished dolls as a whole.
 */
#include "app/dressup/doll/doll.h"

#include "app/room/mascot/rig.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

constexpr Vec3 kTowardsViewer{0, 180, 0};

/// What a child of a doll was made from.
struct WornPart : Component {
    WornPart(Model model, PartKind kind) : model(std::move(model)), kind(kind) {}

    Model model;
    PartKind kind;
};

// A part that was destroyed in this step can still be among the children, and is passed over. The
// others must carry a WornPart, so a doll should get no children by another way than attach.
std::vector<WornPart*> partsOf(const Object& doll) {
    std::vector<WornPart*> parts;
    for (const Object* child : doll.children()) {
        if (!child->doomed()) parts.push_back(&child->get<WornPart>());
    }
    return parts;
}

}  // namespace

Doll& Doll::at(Object& inScene, int index) {
    return inScene.root().child(fmt::format("CharacterObj{}", index)).get<Doll>();
}

Ref<Object> Doll::putOn(const std::shared_ptr<Bundle>& bundle, PartKind kind) {
    const Model model = bundle ? bundle->load<Model>(common::dollModelName(bundle->name())) : Model{};
    return model ? &attach(model, kind) : nullptr;
}

Object& Doll::attach(const Model& model, PartKind kind) {
    Object& worn = rig::putOn(model, object());
    worn.setLocalEuler(kTowardsViewer);
    // This has to come before partsOf below, which expects the record on the new child too.
    worn.add<WornPart>(model, kind);

    const Model controller = resource<Model>(rig::kRoomController);
    // The older parts get the controller again as well; otherwise the new part would start at the
    // beginning while they are halfway through a movement.
    for (const WornPart* part : partsOf(object())) part->object().get<Animator>().setController(controller);
    return worn;
}

bool Doll::hasBody() const {
    return std::ranges::any_of(partsOf(object()), [](const WornPart* part) { return part->kind == PartKind::Mascot; });
}

Object& Doll::copyInto(Object& parent) const {
    // The suffix gives the copy another name than the one that Doll::at looks for.
    Doll& copy = buildDoll(parent, object().name + "(Clone)");
    for (const WornPart* part : partsOf(object())) copy.attach(part->model, part->kind);
    return copy.object();
}

Doll& buildDoll(Object& parent, std::string name) {
    Object& doll = parent.addChild(std::move(name));
    doll.localScale = Vec3(rig::kBaseScale);
    doll.add<DollDressUp_AnimationMascot>();
    return doll.add<Doll>();
}

void DollDressUp_TouchPanel::onPointer(PointerAction action, const PointerData& event) {
    if (action != PointerAction::Drag) return;
    addvec += event.delta.x;
    // The sum is set on both dolls, so the hidden one has the same angle when it is chosen. Drags
    // of 30 and then -10 pixels leave both at 20 degrees.
    for (const Ref<Object>& doll : charaobj) doll->setEuler({0, addvec, 0});
}

void DollDressUp_TouchPanel::onDestroy() {
    // The dolls are children of the root and not of this panel, so they would outlast it. The
    // reference is tested because a doll may have gone first.
    for (const Ref<Object>& doll : charaobj) {
        if (doll) doll->destroy();
    }
}

}  // namespace app
