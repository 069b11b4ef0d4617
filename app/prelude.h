#pragma once

// Included by every header of the app: the engine's core and the log, usable without their namespaces.

#include "engine/core/core.h"
#include "platform/log.h"

namespace app {

using namespace engine;
using namespace platform;

}  // namespace app
