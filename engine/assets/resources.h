#pragma once

#include "engine/assets/asset_store.h"

namespace engine {

/// The files below `resources/` in the built content.
AssetStore& resources();

/// A built-in asset by its path without the file ending: `resource<Sprite>("Kit/round")`,
/// `resource<Clip>("Sounds/1tap_dai")`, `resource<std::string>("Text/terms")`. A missing one is logged and is empty.
template <class T>
T resource(std::string_view path) {
    return resources().load<T>(path);
}

/// Frees the resources and bundle entries that were decoded and that nothing uses any more.
void releaseUnusedAssets();

}  // namespace engine
