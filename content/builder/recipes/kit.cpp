// The frames of the widget kit's spinner. Its other pictures lie in art/resources/Kit.

#include <fmt/format.h>

#include "content/builder/picture/raster.h"
#include "content/builder/picture/svg.h"
#include "content/builder/recipes/recipes.h"

namespace content::recipes {

void kit(Plan& plan) {
    constexpr int kFrames = 12;
    for (int frame = 0; frame < kFrames; ++frame) {
        plan.resource(fmt::format("Kit/spinner{:02}", frame + 1),
                      png(svg("kit/spinner", {{"angle", frame * 360 / kFrames}})));
    }
}

}  // namespace content::recipes
