#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"

namespace engine {

class Object;
namespace internal {
struct Lifecycle;
}

/// A behaviour attached to an object with `Object::add`.
///
/// It wakes when its object is first active, is told each time it is enabled or disabled, starts once before its
/// first update, and, if it ever woke, is told when it is destroyed. Components start in the order of their creation
/// and never inside the call that made them, so the caller can still set their fields. `object()` is not there yet
/// in the constructor.
class Component : public Trackable {
public:
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Enabled, on an object that is active.
    bool live() const { return live_; }

    /// Removes this component at the end of the step.
    void destroy();

    /// Runs `routine` at once up to its next wait. It ends when the object is deactivated or destroyed. One that was
    /// stopped goes on with its next step without waiting out the old wait.
    void startRoutine(Routine routine);
    void stopRoutine(const Routine& routine);
    void stopAllRoutines();

    /// Stops the routine in `slot`, which may be the caller, and starts `next` in its place.
    void switchRoutine(Routine& slot, Routine next);

    /// Calls `call` after `delay` scaled seconds, as a routine of this component.
    void after(float delay, Callback<> call);

    std::string describe() const override;

    /// What a component is to a canvas. Drawing and touching meet every component of a screen on every frame, and
    /// the interface's classes answer this more cheaply than the type system says what a component is.
    enum class Role : uint8_t { Other, Element, Graphic, Mask, Canvas };
    virtual Role role() const { return Role::Other; }

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    /// After the step's routines, tweens, animation and contacts.
    virtual void lateUpdate() {}
    /// The window went to the background, or came back.
    virtual void onBackground(bool /*inBackground*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class Object;
    friend struct internal::Lifecycle;

    Object* object_ = nullptr;
    uint64_t serial_ = 0;
    bool enabled_ = true;
    bool live_ = false;
    bool woken_ = false;
    bool started_ = false;
    bool doomed_ = false;
    bool ended_ = false;
    bool hasRoutines_ = false;
};

/// Mixed into a component class `T` whose instances a system has to visit.
template <class T>
class Listed {
public:
    /// The instances that are enabled and active, oldest first.
    static std::vector<T*> allLive() {
        std::vector<T*> found;
        for (Listed* entry : list()) {
            if (T* instance = static_cast<T*>(entry); instance->live()) found.push_back(instance);
        }
        return found;
    }

protected:
    Listed() { list().push_back(this); }
    ~Listed() { std::erase(list(), this); }

private:
    static std::vector<Listed*>& list() {
        static auto& instances = *new std::vector<Listed*>;
        return instances;
    }
};

}  // namespace engine
