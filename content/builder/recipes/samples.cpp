// The bundles and files that only the developer scenes load. The bundles stay out of the list that every app
// downloads; the scene that needs them fetches them.

#include <fstream>
#include <sstream>

#include "content/builder/core/error.h"
#include "content/builder/core/sources.h"
#include "content/builder/model/shapes.h"
#include "content/builder/picture/raster.h"
#include "content/builder/picture/svg.h"
#include "content/builder/recipes/recipes.h"
#include "content/builder/sound/tune.h"

namespace content::recipes {
namespace {

/// The sample font: one of ours, under the name that the sample asks for.
constexpr const char* kSampleFont = "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf";

struct Swatch {
    const char* bundle;
    const char* label;
    const char* symbol;
    const char* color;
};

constexpr Swatch kSwatches[] = {
    {"arm_grobe", "グローブ", "back_hand", "#ff9fbd"},
    {"body_happi", "はっぴ", "checkroom", "#4bb8ee"},
    {"body_tape", "テープ", "sell", "#ffc44d"},
};

}  // namespace

void samples(Plan& plan) {
    for (const Swatch& swatch : kSwatches) {
        plan.bundled(
            swatch.bundle, swatch.bundle,
            png(svg("samples/swatch", {{"label", swatch.label}, {"symbol", swatch.symbol}, {"color", swatch.color}})));
        plan.leaveUnlisted(swatch.bundle);
    }

    const std::string bundle = "devsamples";
    std::ifstream font(kSampleFont, std::ios::binary);
    if (!font) fail("the font {} is not installed", kSampleFont);
    plan.bundled(bundle, "rounded-mplus-1c-black", verbatim(".otf", (std::ostringstream() << font.rdbuf()).str()));
    plan.bundled(bundle, "TestImage", glb(Shapes().figure("TestImage")));
    plan.bundled(bundle, "190-2423-1", png(svg("samples/sprite")));
    plan.bundled(bundle, "s40sec", tune(source("data/samples/s40sec.tune")));
    plan.leaveUnlisted(bundle);

    plan.storage("cdImage/QXRL-0001",
                 jpeg(svg("samples/jacket", {{"size", 500}, {"title", "WINTER LIVE"}, {"code", "QXRL-0001"}})));
}

}  // namespace content::recipes
