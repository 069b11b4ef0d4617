#include "app/boot/boot_scene.h"

namespace app {

// One line for each feature.
void registerFeatures() {}

}  // namespace app
