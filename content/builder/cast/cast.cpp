/*
 * Draws talents and mascots by filling SVG templates with values worked out from a talent code.
 * The code is resolved to its talent, the looks are gathered as named values, a figure template
 * turns them into a fragment, and a frame template can wrap that into a whole picture. Talents
 * take their looks from the tables in data/cast, mascots from common::mascotLook. Templates can
 * ask for the same fragments once defineCastFunctions has run.
 */
#include "content/builder/cast/cast.h"

#include "common/mascot_look.h"
#include "content/builder/core/error.h"
#include "content/builder/core/table.h"
#include "content/builder/picture/color.h"
#include "content/builder/picture/svg.h"

namespace content {
namespace {

// Relies on fail not returning, as the pointer is dereferenced right after it.
const common::Talent& talentOf(std::string_view code) {
    const common::Talent* talent = common::talentByCode(code);
    if (!talent) fail("no talent has the code {}", code);
    return *talent;
}

// The choice is used as a bare index, so the list needs one value for each enumerator, in the
// enum's order.
template <class Enum, class Value>
Value pick(Enum choice, std::initializer_list<Value> values) {
    return values.begin()[static_cast<size_t>(choice)];
}

std::string framed(const std::string& kind, Framing framing, std::string figure) {
    return svg(kind + "/frames/" + pick(framing, {"face", "bust", "full"}), {{"figure", std::move(figure)}});
}

/// The talent's rows of the tables in data/cast, as the values that art/talent asks for.
SvgValues looksOf(const common::Talent& talent) {
    static const Table talents("data/cast/talents.txt");
    static const Table units("data/cast/units.txt");
    static const Table colors("data/cast/colors.txt");
    constexpr int kHeadTilts[] = {0, -3, 2, -2, 3};

    SvgValues values;
    // The talent's row goes in first: a map's insert keeps what is there, so the talent wins over
    // the unit in a column both have. Talent "0305" reads unit row "03".
    for (const auto* row : {&talents.row(talent.code), &units.row(talent.code.substr(0, 2))}) {
        values.insert(row->begin(), row->end());
    }
    for (const char* column : {"hair", "tips", "iris", "skin"}) {
        values[column] = colors.row(values[column].text).at("color");
    }
    // Has to follow the colour lookup, so that "skin" copies the colour itself and not its name.
    if (values["sleeve"].text == "skin") values["sleeve"] = values["skin"];
    values["accent"] = accentOf(talent.code);
    values["lashes"] = values["build"].text == "skirt" ? 1 : 0;
    // For 0305, (3 + 5) % 5 = 3 picks -2. Neighbours in a unit get different tilts.
    values["tilt"] = kHeadTilts[(talent.unit->number + talent.member) % std::size(kHeadTilts)];

    std::string extras;
    // Extras are drawn with the values gathered so far, hence after the colours and the tilt;
    // talentFigure adds the acting only later. Their markup then replaces the list of names.
    for (const std::string& extra : words(values["extras"].text)) extras += svgPart("talent/extras/" + extra, values);
    values["extras"] = extras;
    return values;
}

// Of the three ear settings, the second turns the right ear alone, by 28, and the third both, by
// 18.
SvgValues looksOf(const common::MascotLook& look) {
    const std::string fur = hexColor(look.fur);
    return {
        {"species", pick(look.species, {"duved", "dog", "quob", "cat", "pomul", "varro"})},
        {"marking",
         pick(look.marking, {"plain", "mask", "heart", "eyepatch", "stripes", "forelock", "blaze", "spots"})},
        {"eyes", pick(look.eyes, {"round", "sparkling", "smiling", "sleepy"})},
        {"leftEar", pick(look.ears, {0, 0, 18})},
        {"rightEar", pick(look.ears, {0, 28, 18})},
        {"fur", fur},
        {"patch", hexColor(look.patch)},
        {"ear", hexColor(look.ear)},
        {"belly", hexColor(look.belly)},
        {"accent", hexColor(look.accent)},
        {"outline", darker(mix(fur, hexColor(look.accent), 0.5), 0.6)},
    };
}

}  // namespace

std::string talentSvg(std::string_view code, Framing framing, const Acting& acting) {
    return framed("talent", framing, talentFigure(code, acting));
}

std::string talentFigure(std::string_view code, const Acting& acting) {
    SvgValues values = looksOf(talentOf(code));
    values["expression"] = acting.expression;
    // An empty pose leaves the one from the tables in place.
    if (!acting.pose.empty()) values["pose"] = acting.pose;
    return svgPart("talent/figure", values);
}

std::string mascotSvg(std::string_view code, Framing framing) {
    return framed("mascot", framing, mascotFigure(code, framing));
}

// Bust and full share one figure; only their frames differ.
std::string mascotFigure(std::string_view code, Framing framing) {
    return svgPart(framing == Framing::Face ? "mascot/head" : "mascot/figure", mascotValues(code));
}

SvgValues mascotValues(std::string_view code) { return looksOf(common::mascotLook(talentOf(code))); }

std::string accentOf(std::string_view code) { return hexColor(common::symbolColor(talentOf(code).color)); }

void defineCastFunctions() {
    using Arguments = std::vector<std::string>;
    // With "0305 wink" there are two arguments, so the pose stays empty and the talent's own is
    // drawn.
    defineSvgFunction("talent", [](const Arguments& arguments) {
        Acting acting;
        if (arguments.size() > 1) acting.expression = arguments[1];
        if (arguments.size() > 2) acting.pose = arguments[2];
        return talentFigure(arguments[0], acting);
    });
    defineSvgFunction("mascot", [](const Arguments& arguments) { return mascotFigure(arguments[0]); });
    defineSvgFunction("mascot_head",
                      [](const Arguments& arguments) { return mascotFigure(arguments[0], Framing::Face); });
}

}  // namespace content
