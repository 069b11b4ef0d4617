/*
 * Passes a component's requests on to the lifecycle code and to its routines.
 */
#include "engine/core/component.h"

#include "engine/core/internal.h"
#include "engine/core/object.h"

namespace engine {
namespace {

Routine callLater(float delay, Callback<> call) {
    co_await seconds(delay);
    call();
}

}  // namespace

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // A constructor may set the flag before there is an object; attaching the component refreshes
    // it and reads the flag then.
    if (object_) internal::Lifecycle::refresh(*this);
}

void Component::destroy() { internal::Lifecycle::doom(*this); }

void Component::after(float delay, Callback<> call) { startRoutine(callLater(delay, std::move(call))); }

std::string Component::describe() const { return object().path() + " (" + Trackable::describe() + ")"; }

}  // namespace engine
