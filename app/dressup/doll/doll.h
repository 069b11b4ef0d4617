#pragma once

#include "app/dressup/items/owned_items.h"
#include "engine/model/model.h"
#include "engine/ui/events.h"

namespace app {

/// "CharacterObj0" or "CharacterObj1". Each part that it wears is a child with a skeleton of its own, the body too.
class Doll : public Component {
public:
    /// Of the dress-up scene that `inScene` belongs to, shown or not.
    static Doll& at(Object& inScene, int index);

    /// Adds the model of an item's bundle and starts all parts moving afresh, in step. Without a bundle, or without
    /// the model in it, nothing happens.
    Ref<Object> putOn(const std::shared_ptr<Bundle>& bundle, PartKind kind);

    bool hasBody() const;

    /// Another doll that wears the same, shown and facing the front.
    Object& copyInto(Object& parent) const;

private:
    Object& attach(const Model& model, PartKind kind);
};

/// Adds a doll that wears nothing, not even a body.
Doll& buildDoll(Object& parent, std::string name);

/// Turns the dolls by a degree for each pixel that is dragged, and takes them with it when it goes.
class DollDressUp_TouchPanel : public Component, public PointerHandler {
public:
    std::vector<Ref<Object>> charaobj;
    float addvec = 0;

    bool handles(PointerAction action) const override { return action == PointerAction::Drag; }
    void onPointer(PointerAction action, const PointerData& event) override;

private:
    void onDestroy() override;
};

class DollDressUp_AnimationMascot : public Component {};

}  // namespace app
