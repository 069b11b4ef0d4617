#pragma once

#include "app/prelude.h"
#include "engine/tween/tween.h"

namespace app {

/// Changes screens: fades the guard in, replaces the scene, waits for the new root's `SCENE_READY`, fades the guard
/// out and runs the set-up callback. Screens raise events rather than call `Jump` themselves.
///
/// The new scene is built beside the old one and made active, and its components start while the old one is still
/// there, so that a screen can still read what the one before it left behind. One frame later the old root's
/// listeners are dropped and the old scene is unloaded; a screen that says it must go first is unloaded as the new
/// scene is built instead, and is gone before it starts. A `Jump` during a change takes it over.
class SceneController : public Component {
public:
    using EventCallback = Callback<>;
    static constexpr std::string_view kNoScene = "none";

    static SceneController& Instance();

    /// Does nothing when that scene is current or on its way. For one that is not defined the user gets an alert,
    /// after which the current screen is opened anew.
    void Jump(std::string_view sceneName, EventCallback callback);

    /// Darkens the screen and runs `callback`. The guard stays until the next `Jump`.
    void FadeOutOnly(EventCallback callback);

    /// Like `Jump`, but also to the current scene.
    void Reopen(std::string_view sceneName, EventCallback callback);

    /// Gives up the current screen for the previous one; for the title if that one was itself reached this way.
    void GoBack();

    /// Frees the user from a guard that nothing else will lift: leaves a screen that has not become ready, or undoes
    /// `FadeOutOnly`. Otherwise it does nothing.
    void Recover();

    /// The current scene is ready and set up, and the guard is gone.
    bool settled() const { return phase_ == Phase::Idle && SecenRootObj; }

    /// An image that covers the screen and swallows taps during a change. Without one nothing fades.
    Ref<Object> ClickGurd;
    /// The current scene, or the one on its way.
    std::string SceneName{kNoScene};
    Ref<Object> SecenRootObj;
    std::string preScene{kNoScene};
    /// The root of the scene that is being replaced, until it is unloaded.
    Ref<Object> preSceneObj;

private:
    enum class Phase { Idle, Leaving, Building, Revealing, Held };

    void fade(float from, float to, void (SceneController::*done)());
    void setFade(float alpha);
    void fadeEnd();
    void fadeOutEnd();
    void fadeOutOnlyEnd();

    Routine load();
    void unloadPrevious();
    void SceneReady(Object& eventObject, const std::string& eventName);
    void reveal();
    void refuse(std::string_view sceneName);

    /// Of the jump or fade under way.
    EventCallback eventCallback;
    /// Of the latest jump.
    EventCallback setUp_;
    Phase phase_ = Phase::Idle;
    float alpha_ = 0;
    tween::Handle fade_;
    Routine loading_;
    Ref<Scene> scene_;
    Ref<Scene> previous_;
    bool wentBack_ = false;
};

}  // namespace app
