// A jacket for every album of the music catalogue, in the bundles that the music screen loads them from.

#include <fmt/format.h>

#include "common/music.h"
#include "common/roster.h"
#include "content/builder/core/sources.h"
#include "content/builder/picture/color.h"
#include "content/builder/picture/raster.h"
#include "content/builder/picture/svg.h"
#include "content/builder/recipes/recipes.h"

namespace content::recipes {
namespace {

constexpr auto kSky = "#4fb0ee";

/// The unit of an artist's name, or the agency's first for a name of none.
const common::Unit& unitOf(std::string_view artist) {
    // The names must be equal in full; an artist with anything added to a unit's name gets the
    // first unit.
    for (const common::Unit& unit : common::units()) {
        if (unit.displayName == artist) return unit;
    }
    return common::units().front();
}

/// Circles, stars or stripes, as the album's number says.
std::string pattern(int number) {
    // Nothing here is random, so a number gives the same drawing in every build. The remainders
    // keep each position within 300 by 220: for number 4, the shape i = 1 lies at x = (212 + 97) %
    // 300 = 9 and y = (124 + 71) % 220 = 195.
    std::string shapes;
    for (int i = 0; i < 7; ++i) {
        const int x = (number * 53 + i * 97) % 300, y = (number * 31 + i * 71) % 220;
        if (number % 3 == 0) {
            shapes += fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="#ffffff" opacity=".18"/>)", x, y, 18 + i * 6);
        } else if (number % 3 == 1) {
            shapes += svgPart("parts/sparkle", {{"x", x}, {"y", y}, {"size", 10 + i * 3}, {"fill", "#ffffff"}});
        } else {
            // Stripes ignore x and y. They stand 48 apart, from 0 to 288, and each turns about its
            // own point on the top edge, which keeps them parallel.
            shapes += fmt::format(
                R"svg(<rect x="{}" y="-40" width="14" height="400" fill="#ffffff" opacity=".16" transform="rotate(30 {} 0)"/>)svg",
                i * 48, i * 48);
        }
    }
    return shapes;
}

}  // namespace

void music(Plan& plan) {
    const auto lines = common::music::lines(source("storage/cdcsv/cdshop.csv"));
    // The first line is passed over. The row also picks the member and the pattern, so a line
    // inserted in the catalogue changes the jackets of the albums after it.
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const auto fields = common::music::fields(lines[row]);
        // A skipped line still counts as a row.
        if (!fields) continue;
        const std::string& code = (*fields)[common::music::UniqueCode];
        const std::string title = common::music::value((*fields)[common::music::Title], 0);
        const std::string artist = common::music::value((*fields)[common::music::Artist], 0);
        const common::Unit& unit = unitOf(artist);
        // Albums go round the unit's members by row: with three members, row 7 shows the one at
        // index 1.
        const common::Talent& member = unit.members[row % unit.members.size()];
        const common::Tint tint = common::tintOf(member.color);
        // The size falls as the title grows: 27 bytes count as 9 characters and get 25, 36 count
        // as 12 and get 21, 39 count as 13 and get 18.
        const std::size_t length = title.size() / 3;  // Japanese characters take three bytes.
        // Title and artist are escaped because they are free text from the catalogue, where an &
        // or < would break the SVG.
        plan.bundled(*common::music::jacketBundle(code), code,
                     png(svg("music/jacket", {{"light", tinted("#9fdcff", tint)},
                                              {"deep", tinted(kSky, tint)},
                                              {"pattern", pattern(static_cast<int>(row))},
                                              {"talent", member.code},
                                              {"title", escaped(title)},
                                              {"size", length > 12  ? 18
                                                       : length > 9 ? 21
                                                                    : 25},
                                              {"artist", escaped(artist)},
                                              {"code", code}})));
    }
}

}  // namespace content::recipes
