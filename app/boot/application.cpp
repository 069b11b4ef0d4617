#include "app/boot/application.h"

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace app {
namespace {

void loadSettings(const LaunchOptions& options) {
    if (!options.data.empty()) platform::folders::setRoot(options.data);
    platform::settings() = platform::Settings::load(options.config);
    platform::settings().applyLogLevel();
    if (!options.server.empty()) platform::settings().useServer(options.server);
}

void requireScene(const std::string& name) {
    if (engine::scenes::defined(name)) return;
    throw std::runtime_error(fmt::format("there is no scene \"{}\"; the scenes are {}", name,
                                         fmt::join(engine::scenes::definedNames(), ", ")));
}

}  // namespace

Application::Application(const LaunchOptions& options) {
    loadSettings(options);
    if (options.scene.empty()) return;
    requireScene(options.scene);
    engine::scenes::setActive(engine::scenes::load(options.scene));
}

Application::~Application() {
    // Workers may be waiting for a server that does not answer.
    platform::http::setAborted(true);
    engine::world::shutDown();
    platform::http::setAborted(false);
}

std::string Application::scene() const { return engine::scenes::active().name(); }

bool Application::sceneSettled() const { return true; }

}  // namespace app
