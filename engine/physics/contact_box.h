#pragma once

#include <optional>

#include "engine/core/object.h"

namespace engine {

/// An upright box on an interface object that reports when it begins to overlap another. Nothing is pushed aside.
///
/// Overlaps are looked for once a step, after the tweens, among the boxes that are enabled and active. Both boxes of
/// a new pair are told, the older first, and each receives the other's object. Boxes that only touch do not overlap.
class ContactBox : public Component, public Listed<ContactBox> {
public:
    /// In the object's own space. Without one the box is the object's rectangle.
    std::optional<Vec2> size;
    /// From the centre of the object's rectangle.
    Vec2 offset{0};
    bool isTrigger = false;

    /// Neither box is a trigger.
    Signal<Object&> contactBegan;
    /// One of the two is.
    Signal<Object&> triggerBegan;

    /// On the screen.
    Rect bounds() const;

private:
    void awake() override;
    void onDisable() override { touching_.clear(); }

    static void findContacts();

    /// The newer boxes that this one overlapped in the last step.
    std::vector<Ref<ContactBox>> touching_;
};

}  // namespace engine
