// What the adventures need: the character pictures that their scripts name, the height pattern of each, the places
// and the emotion marks. The chat stories' pictures lie in art/storage/ssimage.

#include <fmt/format.h>

#include <array>
#include <filesystem>

#include "content/builder/cast/cast.h"
#include "content/builder/core/error.h"
#include "content/builder/core/sources.h"
#include "content/builder/core/table.h"
#include "content/builder/picture/raster.h"
#include "content/builder/picture/svg.h"
#include "content/builder/recipes/recipes.h"
#include "platform/text.h"

namespace content::recipes {
namespace {

namespace text = platform::text;

/// Where the face lies in the picture, so that the player's marks sit by it, and how large the figure is drawn.
struct Height {
    int faceY;
    double scale;
};

/// By height pattern.
constexpr Height kHeights[] = {{722, 0.76}, {616, 0.77}, {556, 0.82}};

size_t patternOf(const std::string& code) {
    constexpr std::string_view kChildrensUnit = "12";
    static const Table talents("data/cast/talents.txt");
    if (code.starts_with(kChildrensUnit)) return 0;
    return talents.row(code).at("build") == "skirt" ? 1 : 2;
}

std::set<std::string> charactersInScripts() {
    constexpr size_t kHeaderLines = 2, kCharacterFields[] = {1, 5, 9};
    std::set<std::string> names;
    for (const std::string& file : sourcesIn("storage/adventure")) {
        const auto lines = text::lines(source("storage/adventure/" + file));
        for (size_t i = kHeaderLines; i < lines.size(); ++i) {
            const auto fields = text::split(lines[i], ',');
            for (const size_t field : kCharacterFields) {
                if (field < fields.size() && !fields[field].empty()) names.insert(fields[field]);
            }
        }
    }
    return names;
}

/// Draws the picture called "stCODE_EXPRESSION_POSE" into its talent's bundle, and gives its height pattern.
size_t addCharacter(Plan& plan, const std::string& name) {
    const auto parts = text::split(name, '_');
    if (parts.size() != 3 || !name.starts_with("st")) fail("a character is named stCODE_EXPRESSION_POSE");
    const std::string code = parts[0].substr(2);
    const size_t pattern = patternOf(code);
    const SvgValues values{{"figure", talentFigure(code, {parts[1], parts[2]})},
                           {"y", kHeights[pattern].faceY},
                           {"scale", kHeights[pattern].scale}};
    plan.bundled(parts[0], name, png(svg("story/actor", values)));
    return pattern;
}

std::vector<std::string> drawingsIn(const std::string& folder) {
    std::vector<std::string> names = sourcesIn("art/" + folder);
    for (std::string& name : names) name = std::filesystem::path(name).stem();
    return names;
}

}  // namespace

void stories(Plan& plan) {
    std::string patterns;
    for (const std::string& name : charactersInScripts()) {
        std::array<std::string, std::size(kHeights)> line;
        line[within(name, [&] { return addCharacter(plan, name); })] = name;
        patterns += fmt::format("{}\n", fmt::join(line, ","));
    }
    plan.resource("Adv/emotionSetting", verbatim(".csv", patterns));

    for (const std::string& place : drawingsIn("story/places")) {
        plan.bundled("bg_" + place, "bg_" + place, jpeg(svg("story/places/" + place)));
    }
    for (const std::string& mark : drawingsIn("story/marks")) {
        plan.resource("Adv/Marks/" + mark, png(svg("story/mark", {{"mark", mark}})));
    }
}

}  // namespace content::recipes
