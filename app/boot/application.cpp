/*
 * Brings the app up to its boot scene and takes it down again. Settings come first, then the
 * features and, if no server is configured, one inside this process; the boot scene is loaded
 * last, when the server's address is known.
 */
#include "app/boot/application.h"

#include "app/boot/boot_scene.h"
#include "app/frame/scene/scene_controller.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "server/server.h"

namespace app {
namespace {

void loadSettings(const LaunchOptions& options) {
    if (!options.data.empty()) platform::folders::setRoot(options.data);
    platform::settings() = platform::Settings::load(options.config);
    platform::settings().applyLogLevel();
    // `load` replaces the whole settings object, so an address set before it would be lost.
    if (!options.server.empty()) platform::settings().useServer(options.server);
}

void requireScene(const std::string& name) {
    if (engine::scenes::defined(name)) return;
    throw std::runtime_error(fmt::format("there is no scene \"{}\"; the scenes are {}", name,
                                         fmt::join(engine::scenes::definedNames(), ", ")));
}

}  // namespace

Application::Application(const LaunchOptions& options, std::optional<uint64_t> seed) {
    loadSettings(options);
    registerFeatures();
    // A wrong name throws here, before a server is started.
    if (!options.scene.empty()) requireScene(options.scene);
    if (seed) engine::Random::seed(*seed);

    if (platform::settings().server().empty()) {
        server_ = std::make_unique<server::Server>(server::Options{.seed = seed});
        platform::settings().set("app.server", server_->url());
    }
    loadBootScene(options.scene);
}

Application::~Application() {
    // Workers may be waiting for a server that does not answer.
    platform::http::setAborted(true);
    engine::world::shutDown();
    // The flag outlives this object, so it is lowered for whatever uses HTTP next in the process.
    // `server_` is destroyed after this body, when the world is already down.
    platform::http::setAborted(false);
}

std::string Application::scene() const {
    const std::string& name = SceneController::Instance().SceneName;
    return name == SceneController::kNoScene ? "" : name;
}

bool Application::sceneSettled() const { return SceneController::Instance().settled(); }

}  // namespace app
