#include "content/builder/recipes/recipes.h"

namespace content {

Plan planEverything() {
    Plan plan;
#define RECIPE(name) recipes::name(plan);
#include "content/builder/recipes/recipes.def"
#undef RECIPE
    return plan;
}

}  // namespace content
