/*
 * Wires the table of screens to the scene switcher. Opening a scene hands `SceneController` a
 * callback made by `setUpOf`; when it runs, `setUp` looks on the new root for the component of the
 * row's class and registers the row's transitions there. Each transition carries the set-up
 * callback of its own target, so the next screen is wired in the same way.
 */
#include "app/boot/controller.h"

#include "app/backend/api/api_connect_manager.h"
#include "app/backend/cloud/fire_base_manager.h"
#include "app/boot/direct_start.h"
#include "app/frame/scene/scene_controller.h"
#include "app/frame/sound/sound_manager.h"
#include "engine/ui/text.h"

namespace app {
namespace {

constexpr std::string_view kLogo = "Logo";
constexpr std::string_view kTitle = "Title";

std::string_view labelOf(Setting::ReleaseMode mode) {
    switch (mode) {
        case Setting::ReleaseMode::Release: break;
        case Setting::ReleaseMode::Debug: return "DM ";
        case Setting::ReleaseMode::Staging: return "SM ";
        case Setting::ReleaseMode::Vusk: return "Vusk ";
        case Setting::ReleaseMode::Pirel: return "Pirel ";
        case Setting::ReleaseMode::Oltrane: return "Oltrane ";
    }
    // Release ends up here. Its empty label makes `LookUserId` leave the text blank.
    return {};
}

/// The root's screen component of exactly that class, which the table names without its namespace.
VelmorBehaviour* rootOfClass(Object& root, std::string_view className) {
    for (VelmorBehaviour* behaviour : root.all<VelmorBehaviour>()) {
        // `typeid` on the dereferenced component gives its real class, so a subclass does not
        // match its base's name. A name such as "app::Title" is cut after its last "::" and
        // compared as "Title".
        const std::string name = typeName(typeid(*behaviour));
        const size_t colons = name.rfind("::");
        if (std::string_view(name).substr(colons == std::string::npos ? 0 : colons + 2) == className) return behaviour;
    }
    return nullptr;
}

}  // namespace

void Controller::start() {
    instance_ = this;
    FireBaseManager::Instance().GetMessageToken();
    APIConnectManager::Instance().AddEventListener(VelmorEvent::LOGIN_COMP, {this, &Controller::OnLogin});
    SceneController::Instance().ClickGurd = GurdCanvas;

    if (firstScene.empty() || firstScene == kLogo) return open(kLogo);
    object().add<DirectStart>().done = {this, [this] { open(firstScene); }};
}

void Controller::OnLogin() {
    // Must name the same event and method as in `start`. The label is then refreshed here for the
    // first login only.
    APIConnectManager::Instance().RemoveEventListener(VelmorEvent::LOGIN_COMP, {this, &Controller::OnLogin});
    LookUserId();
}

void Controller::LookUserId() {
    const std::string label(Setting::isStg ? "" : labelOf(Setting::_ReleaseMode()));
    ModeText->text = label.empty() ? "" : label + StatusKeeper::UserID;
}

void Controller::open(std::string_view sceneName) { SceneController::Instance().Reopen(sceneName, setUpOf(sceneName)); }

void Controller::ReturnTo(std::string_view sceneName) {
    const ScreenRow* screen = findScreen(sceneName);
    // The title's row is returnable too, but it is passed over here so that it takes the path
    // below, which silences the music first.
    if (screen && screen->returnable && screen->scene != kTitle) return open(screen->scene);
    SoundManager::Instance().silenceMusic();
    open(kTitle);
}

void Controller::AllForMenu(VelmorBehaviour& menu) {
    logs::debug("{}", menu.describe());
    attach(menu, menuTransitions(), true);
}

void Controller::All(VelmorBehaviour& root) {
    attach(root, menuTransitions(), true);
    attach(root, {{VelmorEvent::TITLE, kTitle}}, true);
}

Callback<> Controller::setUpOf(std::string_view sceneName) {
    const ScreenRow* screen = findScreen(sceneName);
    if (!screen) return {};
    return {this, [this, screen] { setUp(*screen); }};
}

void Controller::setUp(const ScreenRow& screen) {
    logs::debug("{}", screen.setUp == "LoadingSet" ? "監視" : screen.setUp);
    const Ref<Object>& root = SceneController::Instance().SecenRootObj;
    if (VelmorBehaviour* behaviour = root ? rootOfClass(*root, screen.rootClassName()) : nullptr) {
        attach(*behaviour, screen.transitions, false);
    }
}

void Controller::attach(VelmorBehaviour& root, const std::vector<Transition>& transitions, bool keep) {
    // `setUpOf` only makes a callback and does not follow the target's row, so cycles such as
    // "TopMenu" to "Alarm" and back do not recurse.
    for (const auto& [event, scene] : transitions) root.EventJump(event, scene, setUpOf(scene), keep);
}

}  // namespace app
