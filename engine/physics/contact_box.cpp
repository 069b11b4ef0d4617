/*
 * Finds the pairs of boxes that have begun to overlap since the last step and tells both sides.
 * Bounds are taken once for all boxes, and each pair is then compared once, by index. Signals go
 * out only after the comparing is done.
 */
#include "engine/physics/contact_box.h"

#include <utility>

#include "engine/core/world.h"

namespace engine {

Rect ContactBox::bounds() const {
    const Rect rect = object().rect();
    return transformed(Rect::around(rect.centre() + offset, size.value_or(rect.size())), object().worldMatrix());
}

void ContactBox::awake() { world::addSystem(world::Phase::Contacts, findContacts); }

void ContactBox::findContacts() {
    const std::vector<ContactBox*> boxes = allLive();
    std::vector<Rect> bounds;
    for (const ContactBox* box : boxes) bounds.push_back(box->bounds());

    // All pairs first, because a listener may move things.
    std::vector<std::pair<ContactBox*, ContactBox*>> begun;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Emptied before the inner loop refills it, so that a pair that has parted drops out and
        // counts as new when it meets again.
        const auto before = std::exchange(boxes[i]->touching_, {});
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            if (!bounds[i].overlaps(bounds[j]) || &boxes[i]->object() == &boxes[j]->object()) continue;
            const Ref<ContactBox>& other = boxes[i]->touching_.emplace_back(boxes[j]);
            if (std::ranges::find(before, other) == before.end()) begun.emplace_back(boxes[i], boxes[j]);
        }
    }

    for (const auto& [older, newer] : begun) {
        const auto began = older->isTrigger || newer->isTrigger ? &ContactBox::triggerBegan : &ContactBox::contactBegan;
        // A listener called for an earlier pair may have ended either of them.
        if (!older->live() || !newer->live()) continue;
        (older->*began).emit(newer->object());
        (newer->*began).emit(older->object());
    }
}

}  // namespace engine
