#pragma once

#include "engine/model/model.h"

namespace engine {

/// Reads a binary glTF file and mirrors it into the engine's space. Nothing for a damaged one, or for one that refers
/// to other files.
std::optional<ModelData> readGltf(std::string_view file);

}  // namespace engine
