/*
 * Takes components through waking, enabling, starting, updating and destruction. Changes of
 * activity or of the enabled flag arrive through `refresh`, which compares the new state with the
 * flags kept on the component and calls it only when something changed. Serial numbers are the
 * keys of the starting and running maps, so both are walked in order of creation. `doom` merely
 * queues; `runDestruction` tells, expires and then frees what was queued.
 */
#include <map>
#include <utility>
#include <vector>

#include "engine/core/internal.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine::internal {
namespace {

// Plain pointers are safe in the maps: nothing is freed outside `runDestruction`, which also takes them out.
struct Lists {
    uint64_t nextSerial = 1;
    std::map<uint64_t, Component*> starting;
    std::map<uint64_t, Component*> running;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<Object>> doomedObjects;
};

Lists& lists() {
    static auto& instance = *new Lists;
    return instance;
}

}  // namespace

void Lifecycle::created(Component& component) {
    component.serial_ = lists().nextSerial++;
    refresh(component);
}

// Each flag is exchanged before its callback runs, so a callback that leads back here does not
// cause the same call twice. An inactive object stops the routines, whereas disabling the
// component alone leaves them running.
void Lifecycle::refresh(Component& component) {
    const Object& object = component.object();
    if (!object.activeInHierarchy()) {
        component.stopAllRoutines();
    } else if (!component.ended_ && !std::exchange(component.woken_, true)) {
        guarded(component, [&] { component.awake(); });
    }

    // Worked out after `awake`, which may itself have disabled the component or deactivated its
    // object.
    const bool live = object.activeInHierarchy() && component.enabled_ && !component.ended_;
    if (live == std::exchange(component.live_, live)) return;
    if (live && !component.started_) lists().starting.emplace(component.serial_, &component);
    guarded(component, [&] { live ? component.onEnable() : component.onDisable(); });
}

void Lifecycle::propagateActivity(Object& object, std::vector<Ref<Component>>& affected) {
    const bool above = object.parent_ ? object.parent_->activeInHierarchy_ : !object.scene_->building_;
    const bool active = above && object.active_ && !object.building_;
    // What lies below depends on this flag and on its own flags, so an unchanged flag means the
    // subtree is right already.
    if (active == std::exchange(object.activeInHierarchy_, active)) return;
    for (const auto& component : object.components_) affected.emplace_back(*component);
    for (const auto& child : object.children_) propagateActivity(*child, affected);
}

void Lifecycle::refresh(Object& object) {
    // Flags first and calls afterwards, so that each component sees the whole tree in its new state.
    std::vector<Ref<Component>> affected;
    propagateActivity(object, affected);
    for (const auto& component : affected) refresh(*component);
}

void Lifecycle::doom(Component& component) {
    // The flag keeps a component that is destroyed twice from being queued twice.
    if (!std::exchange(component.doomed_, true)) lists().doomedComponents.emplace_back(component);
}

void Lifecycle::doom(Object& object) {
    if (!std::exchange(object.doomed_, true)) lists().doomedObjects.emplace_back(object);
}

void Lifecycle::runStarts() {
    auto& starting = lists().starting;
    while (!starting.empty()) {
        // Taken out before the call, so that `start` may create components; they join the map and
        // start in this same loop.
        Component& component = *starting.extract(starting.begin()).mapped();
        // One that was disabled before its start is dropped here, and `refresh` puts it back when
        // it is next enabled.
        if (!component.live_ || component.started_ || component.doomed_ || component.object().doomed()) continue;
        component.started_ = true;
        lists().running.emplace(component.serial_, &component);
        guarded(component, [&] { component.start(); });
    }
}

// Disabled components stay in the map and are passed over. The flag is read at each one's turn, so
// a component that an earlier one disables is skipped in the same pass.
template <class Call>
void Lifecycle::forEachRunning(Call call) {
    for (auto [serial, component] : lists().running) {
        if (!component->live_) continue;
        // Not `guarded`: this is the hottest loop of a step, and the component cannot go away meanwhile.
        try {
            call(*component);
        } catch (const std::exception& error) {
            faults::report(component->describe(), error.what());
        }
    }
}

void Lifecycle::runUpdates() {
    forEachRunning([](Component& component) { component.update(); });
}

void Lifecycle::runLateUpdates() {
    forEachRunning([](Component& component) { component.lateUpdate(); });
}

void Lifecycle::tellBackground(bool inBackground) {
    forEachRunning([=](Component& component) { component.onBackground(inBackground); });
}

void Lifecycle::tellDestroyed(Component& component) {
    // A component can be doomed both by itself and with its object, but is told once.
    if (std::exchange(component.ended_, true)) return;
    // With `ended_` set, this turns a live component off, so `onDisable` comes before `onDestroy`,
    // and it can no longer wake one that never woke.
    refresh(component);
    if (component.woken_) guarded(component, [&] { component.onDestroy(); });
}

void Lifecycle::tellDestroyed(Object& object) {
    // By index, because a component that is told may add others or move children away.
    for (size_t i = 0; i < object.components_.size(); ++i) tellDestroyed(*object.components_[i]);
    for (size_t i = 0; i < object.children_.size(); ++i) tellDestroyed(*object.children_[i]);
}

void Lifecycle::expire(Component& component) {
    component.stopAllRoutines();
    // The maps hold plain pointers, so the entries must go before the component is freed.
    lists().starting.erase(component.serial_);
    lists().running.erase(component.serial_);
    component.expire();
}

void Lifecycle::expire(Object& object) {
    for (const auto& component : object.components_) expire(*component);
    for (const auto& child : object.children_) expire(*child);
    object.expire();
}

void Lifecycle::runDestruction() {
    Lists& all = lists();
    // Callbacks may doom more. That lands in the fresh lists left by the exchange and is dealt
    // with in another round.
    while (!all.doomedComponents.empty() || !all.doomedObjects.empty()) {
        const auto components = std::exchange(all.doomedComponents, {});
        const auto objects = std::exchange(all.doomedObjects, {});

        // Everything is told before anything is freed, so those that go together can still reach each other.
        for (const auto& component : components) {
            if (component) tellDestroyed(*component);
        }
        for (const auto& object : objects) {
            if (object) tellDestroyed(*object);
        }

        for (const auto& ref : components) {
            Component* component = ref.get();
            if (!component) continue;
            expire(*component);
            std::erase_if(component->object_->components_, [&](const auto& own) { return own.get() == component; });
        }
        for (const auto& ref : objects) {
            Object* object = ref.get();
            // An entry may be gone already, for example when its parent was doomed too and came
            // first.
            if (!object) continue;
            expire(*object);
            // The returned owner is dropped at once, which frees the object with its components
            // and children.
            object->detach();
        }
    }
    dropUnloadedScenes();
}

}  // namespace engine::internal
