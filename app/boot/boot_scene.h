#pragma once

#include <string>

namespace app {

/// Defines the scenes and templates of every feature.
void registerFeatures();

/// Loads the scene that is never unloaded: the `Controller`, the API client, their guards and the environment's label.
/// The app then opens the logo; or, given `firstScene`, signs in, fetches the bundles and opens that.
void loadBootScene(const std::string& firstScene = {});

}  // namespace app
