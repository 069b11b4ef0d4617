// The puzzle's tiles, skill buttons, backdrops and chain sounds. Its other pictures lie in art/resources/Puzzle.

#include "common/puzzle.h"

#include <fmt/format.h>

#include "content/builder/picture/color.h"
#include "content/builder/picture/raster.h"
#include "content/builder/picture/svg.h"
#include "content/builder/recipes/recipes.h"
#include "content/builder/sound/tune.h"

namespace content::recipes {
namespace {

/// Each colour is another animal, so that the tiles can be told apart without their colours.
struct Animal {
    const char* species;
    const char* eyes;
    /// Where the face lies on the tile, and how large it is drawn.
    int y;
    double scale;
};

constexpr Animal kAnimals[common::puzzle::kColors] = {
    {"duved", "round", 120, 0.6},    {"cat", "round", 104, 0.69}, {"quob", "round", 100, 0.75},
    {"pomul", "smiling", 111, 0.65}, {"dog", "round", 90, 0.65},  {"varro", "sparkling", 112, 0.66},
};

struct Backdrop {
    const char* sky;
    const char* horizon;
    /// A file of art/parts.
    const char* motif;
};

constexpr Backdrop kBackdrops[common::puzzle::kBackdrops] = {
    {"#4fb0ee", "#ffe9f3", "cloud"},   {"#ff8fb4", "#fff3dc", "heart"},   {"#8e7cf0", "#ffe0f2", "star"},
    {"#3fc9b0", "#fdf9d8", "flower"},  {"#ffa45e", "#ffeef0", "cloud"},   {"#4a62c4", "#e3d9ff", "star"},
    {"#ee86d6", "#e6f1ff", "flower"},  {"#43c3e6", "#e6fff2", "sparkle"}, {"#7ccb6c", "#fff8dc", "cloud"},
    {"#f7bd45", "#ffe6e0", "sparkle"}, {"#ff8080", "#fff0d9", "flower"},  {"#7aa0f5", "#ffe6ee", "heart"},
};

/// The two notes of each step of a chain, up the scale.
constexpr const char* kChainNotes[][2] = {{"C5", "G5"}, {"D5", "A5"}, {"E5", "B5"}, {"F5", "C6"},
                                          {"G5", "D6"}, {"A5", "E6"}, {"B5", "F6"}, {"C6", "G6"}};

void addTile(Plan& plan, int color) {
    const Animal& animal = kAnimals[color];
    const SvgValues values{{"color", hexColor(common::puzzle::kTileColors[color])},
                           {"species", animal.species},
                           {"eyes", animal.eyes},
                           {"y", animal.y},
                           {"scale", animal.scale}};
    plan.resource(fmt::format("Puzzle/tile{}", color), png(svg("puzzle/tile", values)));
    plan.resource(fmt::format("Puzzle/skill{}", color), png(svg("puzzle/skill", values)));
}

void addBackdrop(Plan& plan, int index) {
    const auto& [sky, horizon, motif] = kBackdrops[index];
    const SvgValues values{{"sky", sky}, {"horizon", horizon}, {"motif", motif}};
    plan.resource(fmt::format("Puzzle/backdrop{}", index), jpeg(svg("puzzle/backdrop", values)));
    plan.resource(fmt::format("Puzzle/pattern{}", index), png(svg("puzzle/pattern", values)));
}

}  // namespace

void puzzle(Plan& plan) {
    for (int color = 0; color < common::puzzle::kColors; ++color) addTile(plan, color);
    for (int index = 0; index < common::puzzle::kBackdrops; ++index) addBackdrop(plan, index);

    int step = 0;
    for (const auto& [low, high] : kChainNotes) {
        plan.resource(
            fmt::format("Sounds/Puzzle/chain{}", ++step),
            tune(fmt::format("tempo 220\nsteps 16\nreverb 0.25\npeak 0.5\nmarimba\n{0} {1}\nbell level=0.5\n. {1}\n",
                             low, high)));
    }
}

}  // namespace content::recipes
