#pragma once

#include <vector>

#include "engine/core/ref.h"

// What the files of engine/core share among themselves.
namespace engine {

class Component;
class Object;
class Scene;

namespace internal {

void runRoutines(bool atEndOfFrame);
void deliverJobs();
void stopJobs();

/// Takes components and objects through their lives.
struct Lifecycle {
    static void created(Component& component);

    /// Tells a component that it woke, or was enabled or disabled, if that is news to it.
    static void refresh(Component& component);

    /// The same for everything at and below `object`.
    static void refresh(Object& object);

    static void doom(Component& component);
    static void doom(Object& object);

    static void runStarts();
    static void runUpdates();
    static void runLateUpdates();
    static void tellBackground(bool inBackground);
    static void runDestruction();

private:
    static void propagateActivity(Object& object, std::vector<Ref<Component>>& affected);
    static void tellDestroyed(Component& component);
    static void tellDestroyed(Object& object);
    static void expire(Component& component);
    static void expire(Object& object);
    template <class Call>
    static void forEachRunning(Call call);
};

/// Frees the scenes that were unloaded, once their objects are gone.
void dropUnloadedScenes();
void unloadAllScenes();
Scene& persistentScene();

}  // namespace internal
}  // namespace engine
