#pragma once

#include <map>

#include "app/frame/events/event_dispatcher.h"

namespace app {

/// Mixed into a component of a screen's root that wants to know when its scene is being replaced.
class RecieveDestroyInterface {
public:
    virtual void DestroyScene() = 0;

protected:
    ~RecieveDestroyInterface() = default;
};

/// The base of every screen's root component, which must be the first of its kind on the scene's root object.
///
/// A screen raises `SCENE_READY` once its content is built. When the guard has then faded out, the transition table
/// registers the ways out, and from there on raising one of their events changes the scene. Raised earlier, it is lost.
class VelmorBehaviour : public EventDispatcher, public RecieveDestroyInterface {
public:
    /// Makes `eventName` lead to `sceneName`, unless it leads somewhere already; `callback` sets that scene up.
    /// Without `keep`, the first transition taken closes the dispatcher, so a double tap changes the scene once.
    /// The latest `keep` holds for all transitions.
    void EventJump(std::string_view eventName, std::string_view sceneName, Callback<> callback, bool keep);

    void DestroyScene() override;

    /// Whether the scene must be gone before the next one starts. Most stay beside the next one for its first frame;
    /// a screen that lets go of something as it goes, which the next one may take as it starts, says so.
    virtual bool leavesBeforeNextStarts() const { return false; }

private:
    void onEventJuimp(Object& eventObject, const std::string& eventName);

    std::map<std::string, Callback<>> dic;
    std::map<std::string, std::string> dicScene;
    bool flg = false;
};

}  // namespace app
