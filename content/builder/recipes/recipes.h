#pragma once

#include "content/builder/core/plan.h"

namespace content {

/// Runs every recipe. A recipe is a function `void name(Plan&)` in namespace `content::recipes`, in a file of its own
/// in this folder, with a line in recipes.def.
Plan planEverything();

namespace recipes {
#define RECIPE(name) void name(Plan& plan);
#include "content/builder/recipes/recipes.def"
#undef RECIPE
}  // namespace recipes

}  // namespace content
