#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/fault.h"

namespace engine {

/// Anything that a `Ref` can point at and a `Callback` can belong to: scenes, objects, components, and plain
/// classes that derive from it. Main thread only.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { expire(); }

    /// Says which one this is, in the report of a fault.
    virtual std::string describe() const;

protected:
    /// Empties every `Ref` to this and drops its callbacks, ahead of the destructor.
    void expire() { *alive_ = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// The readable name of a class.
std::string typeName(const std::type_info& type);

[[noreturn]] void throwEmptyRef(const char* function);

/// A weak reference that reads as empty once its target is destroyed. Using an empty one throws a `Fault`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) alive_ = static_cast<const Trackable*>(target)->alive_;
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const {
        if (!get()) throwEmptyRef(__PRETTY_FUNCTION__);
        return target_;
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// Runs `work` on behalf of `owner`. Whatever it throws is reported as a fault and goes no further.
template <class Work>
void guarded(const Trackable& owner, Work&& work) {
    const Ref<const Trackable> ref(owner);
    try {
        work();
    } catch (const std::exception& error) {
        faults::report(ref ? ref->describe() : "something destroyed", error.what());
    }
}

}  // namespace engine
