// The tutorial pages, one for each file in data/tutorials.

#include <toml++/toml.h>

#include "content/builder/core/error.h"
#include "content/builder/core/sources.h"
#include "content/builder/picture/raster.h"
#include "content/builder/picture/svg.h"
#include "content/builder/picture/text_lines.h"
#include "content/builder/recipes/recipes.h"

namespace content::recipes {
namespace {

// These agree with the templates in art/tutorial.
constexpr int kHeadingHeight = 170;
// Headings and titles must fit their columns on one line, or the build fails; only the text of a
// step may wrap.
constexpr double kHeadingColumns = 11;
constexpr double kTitleColumns = 12;
constexpr double kTextColumns = 13;
constexpr int kTextLeft = 204;
constexpr int kLineSpacing = 40;
constexpr int kCardPadding = 96;  // The title above the text and the margin below it.
// Holds for up to two lines of text, which need 96 + 2 * 40 = 176. Three lines need 216 and make
// the card grow.
constexpr int kLeastCardHeight = 190;
constexpr int kCardGap = 20;

// A value that is not a string counts as missing too, since value() then gives nothing.
std::string required(const toml::table& table, std::string_view key) {
    const auto text = table[key].value<std::string>();
    if (!text) fail("\"{}\" is missing", key);
    return *text;
}

// The width is measured before escaping, so that an & counts as one character and not as the five
// of its entity.
std::string oneLine(const toml::table& table, std::string_view key, double columns) {
    const std::string text = required(table, key);
    if (wrapped(text, columns).size() > 1) fail("\"{}\" is longer than {} characters", text, columns);
    return escaped(text);
}

// The first key present wins, in the order mascot, svg, icon. The icon is required only when the
// other two are absent, and color matters only to it.
std::string illustration(const toml::table& step) {
    if (const auto code = step["mascot"].value<std::string>()) return svgPart("tutorial/mascot", {{"code", *code}});
    if (const auto name = step["svg"].value<std::string>()) return svgPart(*name);
    return svgPart("tutorial/icon", {{"symbol", required(step, "icon")}, {"color", step["color"].value_or("#4bb8ee")}});
}

std::string page(const toml::table& data) {
    const toml::array* steps = data["step"].as_array();
    // This check is what allows the loop to dereference as_table() for each node.
    if (!steps || !steps->is_array_of_tables()) fail("there is no [[step]]");
    std::string cards;
    // The upper edge of the next card. Steps of two and four lines get heights 190 and 256 and
    // tops 190 and 400, which leaves top at 676.
    int top = kHeadingHeight + kCardGap;
    int count = 0;
    for (const toml::node& node : *steps) {
        const toml::table& step = *node.as_table();
        const auto lines = wrapped(required(step, "text"), kTextColumns);
        const int height = std::max(kLeastCardHeight, kCardPadding + static_cast<int>(lines.size()) * kLineSpacing);
        cards += svgPart("tutorial/step", {{"top", top},
                                           {"height", height},
                                           {"middle", height / 2},
                                           {"number", ++count},
                                           {"title", oneLine(step, "title", kTitleColumns)},
                                           {"text", textSpans(lines, kTextLeft, kLineSpacing)},
                                           {"illustration", illustration(step)}});
        top += height + kCardGap;
    }
    // After the last card, top already includes one more gap, so it serves as the page's height
    // with a margin at the bottom.
    return svg("tutorial/page", {{"height", top},
                                 {"heading", oneLine(data, "heading", kHeadingColumns)},
                                 {"guide", data["guide"].value_or("0101")},
                                 {"cards", cards}});
}

}  // namespace

void tutorials(Plan& plan) {
    for (const std::string& file : sourcesIn("data/tutorials")) {
        const std::string path = "data/tutorials/" + file;
        // The file's name without its extension becomes the name of the page's picture.
        const std::string code = std::filesystem::path(file).stem();
        plan.resource("Tutorial/" + code, png(within(path, [&] { return page(toml::parse(source(path))); })));
    }
}

}  // namespace content::recipes
