#pragma once

// Everything of the core that a component's code commonly needs.

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/step_time.h"
