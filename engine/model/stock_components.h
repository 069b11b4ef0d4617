#pragma once

#include <map>

#include "engine/model/model.h"

namespace engine {

/// The engine's components that a model's nodes can ask for, by type.
std::map<std::string, ComponentMaker> stockComponents();

}  // namespace engine
