/*
 * Signs the user in while the logo is shown, then leaves for the title. The reply to the sign-in
 * arrives in getJson, which decides whether the interface bundle has to be fetched first. Either
 * way LoadAssetUi starts the timed exit.
 */
#include "app/frame/startup/logo.h"

#include "app/backend/api/api_connect_manager.h"
#include "app/backend/bundles/asset_bundle_load_manager.h"
#include "app/backend/bundles/bundle_cache.h"
#include "app/frame/kit/surfaces.h"
#include "app/frame/state/status_keeper.h"
#include "platform/location.h"

namespace app {

// False for a permission other than fine location, whatever the system says about it.
bool Logo::CheckPermission(std::string_view permission) {
    return permission == kLocationPermission && location::enabled();
}

void Logo::start() {
    DispatchEvent(VelmorEvent::SCENE_READY);
    APIConnectManager::Instance().Login({this, &Logo::getJson});
    CheckPermission(kLocationPermission);
}

void Logo::onDestroy() { APIConnectManager::connectiong = true; }

void Logo::getJson() {
    logs::debug("Logo StatusKeeper.UserName = {}", StatusKeeper::UserName);
    // Relies on the sign-in having filled UserName: a name that is still the placeholder marks a
    // user without a profile.
    StatusKeeper::FirstUser = StatusKeeper::UserName == StatusKeeper::kUnknownName;
    // A new user goes on without the bundle; a known one waits here until it has been fetched.
    if (StatusKeeper::FirstUser || bundleCache::has(bundleCache::kInterfaceBundle)) return LoadAssetUi();
    AssetBundleLoadManager::Instance().FirebaseLoadingUiColor({this, &Logo::LoadAssetUi});
}

// Outlasts the switcher's fade, after which the transition is registered.
Routine Logo::leave() {
    co_await seconds(2);
    DispatchEvent(VelmorEvent::TITLE);
}

void buildLogo(Object& root) {
    root.add<Logo>();
    Canvas::cover(root, kit::kOrderPage);
    Object& panel = kit::card(root, "TouchPanel", at::fill(), kit::kWhite, 0);
    panel.add<Logo_TouchPanel>();
    kit::picture(panel, "Mark", at::centre({560, 560}, {0, 30}), "Logo/logo");
}

}  // namespace app
