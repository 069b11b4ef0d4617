#pragma once

#include "app/backend/bundles/asset_bundle_load_manager.h"
#include "engine/render/texture.h"

/// The icons of talents and mascots in the downloaded bundles. Whatever is missing gives an empty sprite.
namespace app::icons {

/// Loads the bundle that holds the icon of the talent with that code.
void loadTalentBundle(std::string_view code, BundleCallback done);
void loadMascotBundle(BundleCallback done);

Sprite talent(const std::shared_ptr<Bundle>& bundle, std::string_view code);
/// By the mascot's number.
Sprite mascot(const std::shared_ptr<Bundle>& bundle, std::string_view number);
/// By the code of the mascot's talent.
Sprite mascotOfTalent(const std::shared_ptr<Bundle>& bundle, std::string_view code);

/// The built-in picture of a mascot, by its number, for screens that load no bundle.
Sprite builtInMascot(std::string_view number);

}  // namespace app::icons
