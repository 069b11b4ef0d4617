// What dresses the interface in the favourite talent: a bundle for each, and the built-in defaults.

#include "common/roster.h"
#include "content/builder/cast/cast.h"
#include "content/builder/picture/color.h"
#include "content/builder/picture/raster.h"
#include "content/builder/picture/svg.h"
#include "content/builder/recipes/recipes.h"

namespace content::recipes {
namespace {

// The name serves twice, as the stem of the picture in each talent's bundle and as the file name
// among the built-in pictures.
struct FeatureIcon {
    std::string name;
    const char* symbol;
    const char* color;
};

// An entry here yields one picture in every bundle, plus one each under Home/ and Menu/. The names
// are what pictures are asked for by, so renaming one renames all of these.
const FeatureIcon kFeatureIcons[] = {
    {"luckyicon", "auto_awesome", "#b48cf2"},      {"alarmicon", "alarm", "#ffa25c"},
    {"calendaricon", "calendar_month", "#ff7f9f"}, {"roomicon", "weekend", "#5fd0a6"},
    {"storyicon", "menu_book", "#4bb8ee"},         {"shopicon", "storefront", "#ffc048"},
    {"gameicon", "extension", "#7c92f5"},          {"cameraicon", "photo_camera", "#f58ad0"},
    {"optionicon", "settings", "#8fa2bd"},
};

constexpr auto kSky = "#4fb0ee";
constexpr auto kDeepAccent = "#2389c4";
// It must be a code of the roster, since addDefaults dereferences what the lookup gives.
constexpr auto kDefaultTalent = "0106";  // A blue one with a rabbit.

/// What the templates in art/home need to know of a talent.
SvgValues themeOf(const common::Talent& talent) {
    // One tint shifts both blues, so sky and deep keep matching each other. The accent comes from
    // the talent's code instead.
    const common::Tint tint = common::tintOf(talent.color);
    return {{"code", talent.code},
            {"sky", tinted(kSky, tint)},
            {"deep", tinted(kDeepAccent, tint)},
            {"accent", accentOf(talent.code)}};
}

// The theme is taken by value: symbol and color are added to a copy, and the map that addBundle
// reuses for the next icon stays as it was.
Asset featureIcon(const FeatureIcon& icon, SvgValues theme) {
    theme["symbol"] = icon.symbol;
    theme["color"] = icon.color;
    return png(svg("home/feature_icon", theme));
}

/// The three pictures that show the talent are given; the others follow from the theme.
void addBundle(Plan& plan, const std::string& code, const SvgValues& theme, Asset title, Asset bust, Asset puzzle) {
    // Bundle and pictures end in the same code: talent 0106 gets the bundle uitalent_0106 with
    // titleBG_0106, hm_0106, luckyicon_0106 and so on.
    const std::string bundle = "uitalent_" + code;
    const auto add = [&](const std::string& name, Asset asset) {
        plan.bundled(bundle, name + "_" + code, std::move(asset));
    };
    // There is one such bundle per talent, and it stays out of the list that every app downloads.
    plan.leaveUnlisted(bundle);
    add("titleBG", std::move(title));
    add("hm", std::move(bust));
    add("pz", std::move(puzzle));
    add("homeBG", jpeg(svg("home/background", theme)));
    add("header", png(svg("home/header", theme)));
    for (const FeatureIcon& icon : kFeatureIcons) add(icon.name, featureIcon(icon, theme));
}

void addDefaults(Plan& plan) {
    const SvgValues theme = themeOf(*common::talentByCode(kDefaultTalent));
    plan.resource("Home/homeBG", jpeg(svg("home/background", theme)));
    plan.resource("Header/default", png(svg("home/header", theme)));
    // The home button has no entry in kFeatureIcons, because no bundle holds a picture for it.
    plan.resource("Menu/homeicon", png(svg("kit/menu_button", {{"symbol", "home"}})));
    for (const FeatureIcon& icon : kFeatureIcons) {
        plan.resource("Home/" + icon.name, featureIcon(icon, theme));
        // Menu buttons take the symbol alone, without theme or colour, so they look the same for
        // every talent.
        plan.resource("Menu/" + icon.name, png(svg("kit/menu_button", {{"symbol", icon.symbol}})));
    }

    // An account without a favourite asks for a bundle like any other.
    addBundle(plan, std::string(common::kNoTalent), theme, jpeg(svg("resources/Title/default.jpg")),
              png(svg("resources/Home/hm")), png(mascotSvg(kDefaultTalent, Framing::Bust)));
}

}  // namespace

void home(Plan& plan) {
    for (const common::Talent& talent : common::talents()) {
        const SvgValues theme = themeOf(talent);
        addBundle(plan, talent.code, theme, jpeg(svg("title/favourite", theme)),
                  png(talentSvg(talent.code, Framing::Bust, {.pose = "rest"})),
                  png(talentSvg(talent.code, Framing::Face, {"smile", "rest"})));
    }
    // These come from the default talent's theme, and add the bundle for kNoTalent that the loop
    // over the roster does not make.
    addDefaults(plan);
}

}  // namespace content::recipes
