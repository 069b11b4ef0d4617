/*
 * Defines the cast's functions first, then runs the recipes on one plan, in recipes.def's order.
 */
#include "content/builder/recipes/recipes.h"

#include "content/builder/cast/cast.h"

namespace content {

Plan planEverything() {
    defineCastFunctions();
    Plan plan;
#define RECIPE(name) recipes::name(plan);
#include "content/builder/recipes/recipes.def"
#undef RECIPE
    return plan;
}

}  // namespace content
