/*
 * Drives one fixed step as a set sequence of registered systems, finished jobs, component
 * lifecycle and routines. Each phase has its own list of systems, which run in the order they were
 * added. The clock advances first, so that whatever follows in the step reads the new time.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/internal.h"
#include "engine/core/step_time.h"

namespace engine::world {
namespace {

using internal::Lifecycle;

std::vector<void (*)()>& systemsOf(Phase phase) {
    // Sized from `EndOfFrame`, which must therefore stay the last phase.
    static std::array<std::vector<void (*)()>, static_cast<size_t>(Phase::EndOfFrame) + 1> systems;
    return systems[static_cast<size_t>(phase)];
}

void run(Phase phase) {
    // Goes by index and asks for the list anew each time, since a system may add another to this
    // phase and so move the list's storage.
    for (size_t i = 0; i < systemsOf(phase).size(); ++i) {
        try {
            systemsOf(phase)[i]();
        } catch (const std::exception& error) {
            faults::report("the engine", error.what());
        }
    }
}

}  // namespace

void addSystem(Phase phase, void (*system)()) {
    auto& systems = systemsOf(phase);
    if (std::ranges::find(systems, system) == systems.end()) systems.push_back(system);
}

void step() {
    Time::advance();
    run(Phase::Input);
    run(Phase::Events);
    internal::deliverJobs();
    Lifecycle::runStarts();
    Lifecycle::runUpdates();
    internal::runRoutines(false);
    run(Phase::Tweens);
    run(Phase::Animation);
    run(Phase::Contacts);
    Lifecycle::runLateUpdates();
    Lifecycle::runDestruction();
    run(Phase::Layout);
    internal::runRoutines(true);
    run(Phase::EndOfFrame);
}

void setInBackground(bool inBackground) { Lifecycle::tellBackground(inBackground); }

void shutDown() {
    internal::stopJobs();
    internal::unloadAllScenes();
    internal::stopJobs();
    internal::runRoutines(true);
}

}  // namespace engine::world
