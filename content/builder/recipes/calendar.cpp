// The calendar's pictures: a background for each month, the icons of the event categories and the ruled grids.

#include <fmt/format.h>

#include "content/builder/picture/raster.h"
#include "content/builder/picture/svg.h"
#include "content/builder/recipes/recipes.h"
#include "content/builder/recipes/seasons.h"

namespace content::recipes {
namespace {

struct Category {
    const char* symbol;
    const char* color;
};

// Birthday, CD, BD and DVD, book, radio, collaboration, event, game, shop, TV, goods.
constexpr Category kCategories[] = {
    {"cake", "#ff7d98"},       {"album", "#4bb8ee"},     {"movie", "#7c92f5"},        {"menu_book", "#5fb87a"},
    {"radio", "#ffa25c"},      {"handshake", "#f58ad0"}, {"celebration", "#b48cf2"},  {"sports_esports", "#3fbfb0"},
    {"storefront", "#ffc048"}, {"tv", "#5c9ded"},        {"shopping_bag", "#e8766b"},
};

/// Emblems strewn over the sky, the same places every month.
std::string motifs(const Season& month) {
    struct Spot {
        int x, y, size;
        double opacity;
    };
    constexpr Spot kSpots[] = {{110, 300, 120, .30}, {610, 470, 90, .26},  {250, 640, 60, .22},   {560, 820, 140, .20},
                               {140, 930, 80, .26},  {420, 1080, 70, .22}, {660, 1230, 100, .24}, {360, 200, 54, .2}};
    std::string parts;
    for (const Spot& spot : kSpots) {
        parts += fmt::format(
            "<g opacity=\"{}\">{}</g>", spot.opacity,
            svgPart("parts/icon",
                    {{"name", month.emblem}, {"x", spot.x}, {"y", spot.y}, {"size", spot.size}, {"fill", "#ffffff"}}));
    }
    return parts;
}

/// The rules between the cells, where the screen lays them: columns of 95 from x 7.5, rows from the top.
Asset grid(int rows, double rowHeight) {
    const double top = 458 - (rows == 6 ? 375 : 360) - rowHeight / 2;
    std::string lines;
    for (int row = 1; row < rows; ++row) {
        const double y = top + row * rowHeight;
        lines += fmt::format("<path d=\"M20 {0}H660\"/>", y);
    }
    for (int column = 1; column < 7; ++column) {
        const double x = 7.5 + column * 95;
        lines += fmt::format("<path d=\"M{0} {1}V{2}\"/>", x, top + 10, top + rows * rowHeight - 10);
    }
    return png(svg("calendar/grid",
                   {{"rows", rows}, {"top", top}, {"height", rows * rowHeight}, {"lines", std::move(lines)}}));
}

}  // namespace

void calendar(Plan& plan) {
    for (int month = 1; month <= 12; ++month) {
        const Season& look = kSeasons[month - 1];
        plan.resource(fmt::format("Calendar/gatu_{}", month),
                      jpeg(svg("calendar/month", {{"color", look.color}, {"month", month}, {"motifs", motifs(look)}})));
    }
    for (int i = 0; i < static_cast<int>(std::size(kCategories)); ++i) {
        plan.resource(fmt::format("Calendar/i_{}", i + 1),
                      png(svg("calendar/icon", {{"symbol", kCategories[i].symbol}, {"color", kCategories[i].color}})));
    }
    plan.resource("Calendar/ima_5w", grid(5, 180));
    plan.resource("Calendar/ima_6w", grid(6, 147));
}

}  // namespace content::recipes
