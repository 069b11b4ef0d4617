#pragma once

#include "app/boot/transition_table.h"
#include "app/frame/scene/scene_router.h"

namespace engine {
class Text;
}

namespace app {

/// The boot scene's component: starts the services, opens the first screen and gives every screen its transitions.
class Controller : public SceneRouter {
public:
    void AllForMenu(VelmorBehaviour& menu) override;
    void All(VelmorBehaviour& root) override;
    void ReturnTo(std::string_view sceneName) override;
    void LookUserId() override;

    /// Opens any scene with the transitions of its row.
    void open(std::string_view sceneName);

    /// The scene switcher's guard.
    Ref<Object> GurdCanvas;
    Ref<Text> ModeText;
    /// A scene to open in place of the logo, after a `DirectStart`.
    std::string firstScene;

private:
    void start() override;
    void OnLogin();

    Callback<> setUpOf(std::string_view sceneName);
    void setUp(const ScreenRow& screen);
    void attach(VelmorBehaviour& root, const std::vector<Transition>& transitions, bool keep);
};

}  // namespace app
