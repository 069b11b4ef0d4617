/*
 * Builds the scene that holds the `Controller`, the API client and their guards. `loadBootScene`
 * only registers a builder under the name "Boot" and asks for that scene. The objects come into
 * being when the builder runs, and there each guard is handed to the component that refers to it.
 */
#include "app/boot/boot_scene.h"

#include "app/backend/api/api_connect_manager.h"
#include "app/boot/controller.h"
#include "app/frame/components/effects.h"
#include "app/frame/kit/guards.h"

namespace app {
namespace {

Object& addGuard(Object& root, std::string name, int order, void (*build)(Object&)) {
    Object& guard = kit::canvas(root, std::move(name), order);
    build(guard);
    // Hidden as soon as it is built, so a guard covers nothing until something activates it.
    guard.setActive(false);
    return guard;
}

void buildBoot(Object& root, const std::string& firstScene) {
    auto& controller = root.add<Controller>();
    controller.firstScene = firstScene;
    // Below the API client's guards, whose spinners show while a screen is being built.
    controller.GurdCanvas = addGuard(root, "GurdCanvas", kit::kOrderGuard - 1, kit::buildSceneGuard);

    auto& client = root.addChild("APIConnectManager").add<APIConnectManager>();
    client.GurdCanas = addGuard(root, "GurdCanas", kit::kOrderGuard, kit::buildBlockingGuard);
    client.loadingGurdAnime = addGuard(root, "LoadingGurd", kit::kOrderGuard, kit::buildLoadingGuard);
    client.ConnectingGurdAnime = addGuard(root, "ConnectingGurd", kit::kOrderGuard, kit::buildConnectingGuard);

    buildTouchEffect(root);

    Object& corner = kit::canvas(root, "Mode", kit::kOrderGuard);
    controller.ModeText = kit::label(corner, "ModeText", at::bottom(0, 32, kit::kMargin), "", kit::kSmall);
    controller.ModeText->align = TextAlign::Left;
}

}  // namespace

void loadBootScene(const std::string& firstScene) {
    const std::string name = "Boot";
    // `firstScene` is captured by value, because the registered builder outlives the caller's
    // string.
    scenes::define(name, [firstScene](Object& root) { buildBoot(root, firstScene); });
    scenes::load(name);
}

}  // namespace app
