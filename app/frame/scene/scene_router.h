#pragma once

#include "app/frame/events/velmor_behaviour.h"

namespace app {

/// What screens may ask of the boot scene's `Controller`, which alone knows where events lead.
class SceneRouter : public Component {
public:
    /// Null until the boot scene has started.
    static SceneRouter* Instance() { return instance_.get(); }

    /// Registers the pull-down menu's eleven transitions on `menu`, to stay after one is taken.
    virtual void AllForMenu(VelmorBehaviour& menu) = 0;

    /// The same, and `TITLE`.
    virtual void All(VelmorBehaviour& root) = 0;

    /// Opens that scene with its transitions, or the title if it is not one that the user can come back to.
    virtual void ReturnTo(std::string_view sceneName) = 0;

    /// Writes the environment and the user id into the corner of the screen, outside production.
    virtual void LookUserId() = 0;

protected:
    static inline Ref<SceneRouter> instance_;
};

/// Lets code outside any screen send the app to the title or the home menu.
class TransitonController : public VelmorBehaviour {
public:
    void MoveToTitle() { move("MoveToTitle", VelmorEvent::TITLE); }
    void MoveToTopMenu() { move("MoveToTopMenu", VelmorEvent::TOP_MENU); }

private:
    void move(std::string_view logLine, std::string_view eventName) {
        if (SceneRouter* router = SceneRouter::Instance()) router->All(*this);
        logs::debug("{}", logLine);
        DispatchEvent(eventName);
    }
};

}  // namespace app
