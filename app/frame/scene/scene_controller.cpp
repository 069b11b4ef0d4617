#include "app/frame/scene/scene_controller.h"

#include <utility>

#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/events/velmor_behaviour.h"
#include "app/frame/scene/scene_router.h"
#include "app/frame/scene/way_out.h"
#include "engine/assets/resources.h"
#include "engine/ui/image.h"

namespace app {
namespace {

// Above 0 from the first moment, so that a second jump finds the guard shown.
constexpr float kFirstAlpha = 0.1f;

}  // namespace

SceneController& SceneController::Instance() {
    static Ref<SceneController> instance;
    return persistentInstance(instance, "SceneController");
}

void SceneController::Jump(std::string_view sceneName, EventCallback callback) {
    if (sceneName != SceneName) Reopen(sceneName, std::move(callback));
}

void SceneController::Reopen(std::string_view sceneName, EventCallback callback) {
    if (!scenes::defined(sceneName)) return refuse(sceneName);
    if (scene_ && scene_->name() != sceneName) preScene = scene_->name();
    SceneName = sceneName;
    eventCallback = setUp_ = std::move(callback);
    phase_ = Phase::Leaving;
    wentBack_ = false;

    if (ClickGurd && alpha_ <= 0) {
        setFade(kFirstAlpha);
        fade(0, 1, &SceneController::fadeEnd);
    } else {
        fade_.stop();
        fadeEnd();
    }
}

void SceneController::refuse(std::string_view sceneName) {
    logs::warn("There is no scene {}", sceneName);
    auto& dialogs = PopUpManager::Instance();
    dialogs.PopUpAlert(kCannotOpenText, kCannotOpenTitle);
    // The screen that asked has spent its transitions and may have played its farewell.
    dialogs.whenDismissed({this, [this] {
                               if (scene_) Reopen(std::string(SceneName), setUp_);
                           }});
}

void SceneController::FadeOutOnly(EventCallback callback) {
    // A screen that is being replaced has no say in the guard any more.
    if (phase_ == Phase::Leaving || previous_) return;
    if (!ClickGurd) return callback();
    eventCallback = std::move(callback);
    phase_ = Phase::Held;
    setFade(kFirstAlpha);
    fade(0, 1, &SceneController::fadeOutOnlyEnd);
}

void SceneController::GoBack() {
    SceneRouter* router = SceneRouter::Instance();
    if (!router || phase_ == Phase::Leaving) return;
    router->ReturnTo(std::string(wentBack_ ? kNoScene : preScene));
    wentBack_ = true;
}

void SceneController::Recover() {
    if (phase_ == Phase::Building) {
        GoBack();
    } else if (phase_ == Phase::Held) {
        eventCallback = nullptr;
        phase_ = Phase::Revealing;
        fade(alpha_, 0, &SceneController::fadeOutEnd);
    }
}

void SceneController::fade(float from, float to, void (SceneController::*done)()) {
    fade_.stop();
    fade_ = tween::value(object(), from, to, {this, &SceneController::setFade},
                         {.ease = Ease::OutQuad, .done = {this, done}});
}

void SceneController::setFade(float alpha) {
    alpha_ = alpha;
    if (!ClickGurd) return;
    ClickGurd->get<Image>().color.a = alpha;
    ClickGurd->setActive(alpha > 0);
}

void SceneController::fadeEnd() {
    setFade(1);
    switchRoutine(loading_, load());
}

void SceneController::fadeOutEnd() {
    setFade(0);
    phase_ = Phase::Idle;
    std::exchange(eventCallback, {})();
}

void SceneController::fadeOutOnlyEnd() { std::exchange(eventCallback, {})(); }

Routine SceneController::load() {
    // Never inside the call of the screen that is about to go.
    co_await nextFrame();
    // A change that was taken over before it let go of the scene it replaced.
    unloadPrevious();
    previous_ = scene_;
    preSceneObj = SecenRootObj;
    if (const auto* leaving = preSceneObj ? preSceneObj->tryGet<VelmorBehaviour>() : nullptr;
        leaving && leaving->leavesBeforeNextStarts()) {
        unloadPrevious();
    }

    scene_ = scenes::load(SceneName);
    scenes::setActive(*scene_);
    SecenRootObj = scene_->findRoot(SceneName);
    phase_ = Phase::Building;
    if (auto* root = SecenRootObj ? SecenRootObj->tryGet<VelmorBehaviour>() : nullptr) {
        // Before anything of the new scene starts, so that a root that is ready at once is heard.
        root->AddEventListener(VelmorEvent::SCENE_READY, {this, &SceneController::SceneReady});
    } else {
        // There is nobody to say so.
        reveal();
    }

    // The new scene has started and had its first update beside the old one.
    co_await nextFrame();
    unloadPrevious();

    // By now the old scene has let go of its assets and the new one has taken those that they share.
    co_await nextFrame();
    releaseUnusedAssets();
}

void SceneController::unloadPrevious() {
    if (preSceneObj) {
        for (auto* listener : preSceneObj->all<RecieveDestroyInterface>()) listener->DestroyScene();
    }
    if (previous_) previous_->unload();
    preSceneObj = nullptr;
    previous_ = nullptr;
}

void SceneController::SceneReady(Object& eventObject, const std::string&) {
    // The screen that is being replaced may still become ready in its last frame.
    if (&eventObject == SecenRootObj.get()) reveal();
}

void SceneController::reveal() {
    if (phase_ != Phase::Building) return;
    phase_ = Phase::Revealing;
    if (ClickGurd) {
        fade(1, 0, &SceneController::fadeOutEnd);
    } else {
        fadeOutEnd();
    }
}

}  // namespace app
