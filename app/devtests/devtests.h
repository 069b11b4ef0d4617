#pragma once

#include <string>
#include <vector>

namespace app {

/// The developer scenes, which `--scene NAME` opens and which no other scene leads to.
void registerDevTests();

/// Their names.
const std::vector<std::string>& devTestScenes();

}  // namespace app
