// The icons of talents and mascots, built in and in bundles, and the talents' stand pictures.

#include "common/stand_picture.h"
#include "content/builder/cast/cast.h"
#include "content/builder/picture/raster.h"
#include "content/builder/picture/svg.h"
#include "content/builder/recipes/recipes.h"

namespace content::recipes {
namespace {

/// Where the figure's origin lies on the tile, and how large it is drawn.
struct Placing {
    // In SVG y grows downwards, so a larger value puts the figure lower.
    int y;
    double scale;
};

Asset tile(std::string figure, std::string accent, Placing placing) {
    return png(svg(
        "cast/tile",
        {{"figure", std::move(figure)}, {"accent", std::move(accent)}, {"y", placing.y}, {"scale", placing.scale}}));
}

Asset talentIcon(const common::Talent& talent) {
    return tile(talentFigure(talent.code, {.pose = "rest"}), accentOf(talent.code), {96, 0.47});
}

Asset mascotIcon(const common::Talent& talent) {
    // Long ears need room above the face, so these mascots are drawn a little smaller and 14 units
    // lower than the others.
    const bool longEars = talent.unit->species == common::Species::Duved;
    return tile(mascotFigure(talent.code), accentOf(talent.code), longEars ? Placing{124, 0.6} : Placing{110, 0.65});
}

Asset nobodyIcon(const char* symbol) {
    constexpr auto kAccent = "#4bb8ee";
    return tile(svgPart("cast/nobody", {{"symbol", symbol}, {"accent", kAccent}}), kAccent, {104, 1});
}

// The same picture goes to two places under one name, for example ss0106. All mascots share a
// single bundle, whereas talents' icons are split by unit.
void addMascotIcon(Plan& plan, const std::string& code, const Asset& icon) {
    plan.resource("Mascot_Icons/ss" + code, icon);
    plan.bundled("mascot_icons", "ss" + code, icon);
}

}  // namespace

void portraits(Plan& plan) {
    for (const common::Talent& talent : common::talents()) {
        // Drawn once and used for both the built-in icon and the one in the unit's bundle.
        const Asset icon = talentIcon(talent);
        plan.resource("Talent_Icons/tr" + talent.code, icon);
        plan.bundled(talent.unit->iconBundle, "tr" + talent.code, icon);
        addMascotIcon(plan, talent.code, mascotIcon(talent));
        plan.bundled(standBundle(talent), standPicture(talent), png(talentSvg(talent.code, Framing::Full)));
    }
    // No unit belongs to this code, so its talent icon is only built in, while its mascot icon
    // also joins the shared bundle.
    const std::string nobody(common::kNoTalent);
    plan.resource("Talent_Icons/tr" + nobody, nobodyIcon("person"));
    addMascotIcon(plan, nobody, nobodyIcon("pets"));
}

}  // namespace content::recipes
