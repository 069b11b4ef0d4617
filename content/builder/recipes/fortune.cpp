// The fortune's pictures and its two vector clips: the curtain that opens, and the crystal ball that is read behind it.
//
// The clips are written here in the Lottie format, shape by shape, because they are made of few shapes that move in
// simple ways.

#include <fmt/format.h>

#include <numbers>

#include "content/builder/picture/raster.h"
#include "content/builder/picture/svg.h"
#include "content/builder/recipes/recipes.h"
#include "content/builder/recipes/seasons.h"

namespace content::recipes {
namespace {

constexpr int kWidth = 750, kHeight = 1334;
/// 500 frames: as long as the screen plays them.
constexpr int kFrames = 500;
// Frames per second, so the 500 frames last about 8.3 seconds.
constexpr int kRate = 60;

// A moment and the value reached then: one number for rotation or opacity, two or three for
// position and scale.
struct Key {
    int frame;
    std::vector<double> value;
};

std::string numbers(const std::vector<double>& values) { return fmt::format("[{}]", fmt::join(values, ",")); }

// A property that does not change, marked by "a" as 0. A single number is written bare and several
// as a list, so 100 gives `"k":100` and {1, 2} gives `"k":[1,2]`.
std::string still(const std::vector<double>& value) {
    return fmt::format(R"({{"a":0,"k":{}}})", value.size() == 1 ? fmt::format("{}", value[0]) : numbers(value));
}
std::string still(double value) { return still(std::vector{value}); }

/// Keys eased in and out. Each names where it goes as well as where it starts, the form that every player reads.
std::string moving(const std::vector<Key>& keys) {
    std::vector<std::string> parts;
    // One entry for each pair of neighbouring keys. Keys must be in ascending order of frames, and
    // there has to be at least one, as the last is read below.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        parts.push_back(fmt::format(R"({{"t":{},"s":{},"e":{},"i":{{"x":[0.4],"y":[1]}},"o":{{"x":[0.6],"y":[0]}}}})",
                                    keys[i].frame, numbers(keys[i].value), numbers(keys[i + 1].value)));
    }
    // The last key needs only its time: its value is already the end of the entry before.
    parts.push_back(fmt::format(R"({{"t":{}}})", keys.back().frame));
    return fmt::format(R"({{"a":1,"k":[{}]}})", fmt::join(parts, ","));
}

// The fields hold finished JSON, so each takes the result of either still or moving. The defaults
// change nothing; scale and opacity are in percent.
struct Transform {
    std::string position = still({0, 0, 0});
    std::string anchor = still({0, 0, 0});
    std::string scale = still({100, 100, 100});
    std::string rotation = still(0);
    std::string opacity = still(100);

    std::string layer() const {
        return fmt::format(R"({{"p":{},"a":{},"s":{},"r":{},"o":{}}})", position, anchor, scale, rotation, opacity);
    }
};

// Channels go from 0 to 1, as the format wants them: "#8a2f64" gives about 0.54, 0.18 and 0.39.
// The text must begin with "#", which is skipped unchecked.
std::string rgba(std::string_view hex, double alpha = 1) {
    const unsigned value = std::stoul(std::string(hex.substr(1)), nullptr, 16);
    return numbers({(value >> 16 & 255) / 255.0, (value >> 8 & 255) / 255.0, (value & 255) / 255.0, alpha});
}

// Colours the shapes listed before it in the same group, so it comes after them.
std::string fill(std::string_view hex, std::string opacity = still(100)) {
    return fmt::format(R"({{"ty":"fl","c":{{"a":0,"k":{}}},"o":{},"r":1}})", rgba(hex), opacity);
}

// The position is the centre, not a corner; the same holds for ellipse, whose width and height are
// full diameters.
std::string rectangle(double x, double y, double width, double height, double radius = 0) {
    return fmt::format(R"({{"ty":"rc","d":1,"p":{},"s":{},"r":{}}})", still({x, y}), still({width, height}),
                       still(radius));
}

std::string ellipse(double x, double y, double width, double height) {
    return fmt::format(R"({{"ty":"el","d":1,"p":{},"s":{}}})", still({x, y}), still({width, height}));
}

std::string star(double x, double y, double outer, int points = 5) {
    // The inner radius is 0.45 of the outer one, so an outer radius of 30 gives 13.5.
    return fmt::format(R"({{"ty":"sr","sy":1,"d":1,"pt":{},"p":{},"r":{},"ir":{},"is":{},"or":{},"os":{}}})",
                       still(points), still({x, y}), still(0), still(outer * 0.45), still(0), still(outer), still(0));
}

/// Shapes drawn together, with a transform of their own.
std::string group(const std::vector<std::string>& items, const Transform& transform = {}) {
    // The transform is itself an item of the group and stands last, after the shapes that it
    // moves.
    return fmt::format(R"({{"ty":"gr","it":[{},{{"ty":"tr","p":{},"a":{},"s":{},"r":{},"o":{}}}]}})",
                       fmt::join(items, ","), transform.position, transform.anchor, transform.scale, transform.rotation,
                       transform.opacity);
}

// The name is inserted into the JSON as it is, so it must not contain quotes or backslashes. The
// layer lasts from frame 0 to the end of the clip.
std::string layer(int index, std::string_view name, const Transform& transform,
                  const std::vector<std::string>& shapes) {
    return fmt::format(
        R"({{"ddd":0,"ind":{},"ty":4,"nm":"{}","sr":1,"ks":{},"ao":0,"shapes":[{}],"ip":0,"op":{},"st":0,"bm":0}})",
        index, name, transform.layer(), fmt::join(shapes, ","), kFrames);
}

std::string animation(std::string_view name, const std::vector<std::string>& layers) {
    // The first layer of the list is drawn on top.
    return fmt::format(
        R"({{"v":"5.7.0","fr":{},"ip":0,"op":{},"w":{},"h":{},"nm":"{}","ddd":0,"assets":[],"layers":[{}]}})", kRate,
        kFrames, kWidth, kHeight, name, fmt::join(layers, ","));
}

/// One side of the curtain: folds of velvet that slide off the screen from frame 40 to 130.
std::string curtainSide(int index, bool left) {
    const double half = kWidth / 2.0;
    std::vector<std::string> folds;
    for (int fold = 0; fold < 5; ++fold) {
        // Centres the folds on the layer's origin: half is 375, so they lie 75 apart from -150 to
        // 150. Each is 69 wide, which leaves gaps of 6 where the dark backing shows.
        const double x = (fold + 0.5) * half / 5 - half / 2;
        folds.push_back(
            group({rectangle(x, 0, half / 5 - 6, kHeight + 40, 30), fill(fold % 2 ? "#8a2f64" : "#9e3a74")}));
    }
    // Earlier shapes are drawn on top, so the backing has to be added after the folds.
    folds.push_back(group({rectangle(0, 0, half, kHeight + 40), fill("#6e2152")}));
    const double shown = left ? half / 2 : kWidth - half / 2;
    // Fully off the screen: the left side's centre goes from 187.5 to -227.5, and even at full
    // width its edge would be at -40.
    const double gone = left ? -half / 2 - 40 : kWidth + half / 2 + 40;
    Transform transform;
    transform.position = moving({{40, {shown, kHeight / 2.0, 0}}, {130, {gone, kHeight / 2.0, 0}}});
    // Uses the same frames as the position, so the cloth gathers to 70 percent of its width while
    // it slides.
    transform.scale = moving({{40, {100, 100, 100}}, {130, {70, 100, 100}}});
    return layer(index, left ? "left" : "right", transform, folds);
}

std::string curtain() {
    // The valance stays at the top, gold-trimmed.
    std::vector<std::string> valance;
    for (int scallop = 0; scallop < 8; ++scallop) {
        valance.push_back(group({ellipse(scallop * 100 - 350 + 25, 80, 130, 110), fill("#6e2152")}));
    }
    valance.push_back(group({rectangle(0, 20, kWidth + 20, 120), fill("#6e2152")}));
    valance.push_back(group({rectangle(0, 86, kWidth + 20, 10), fill("#f2c65a")}));
    Transform top;
    // The band reaches from -40 to 80 about the layer's origin, so at a y of 40 its upper edge
    // meets the top of the screen.
    top.position = still({kWidth / 2.0, 40, 0});
    // The valance comes first so that it covers the upper ends of both sides while they slide
    // beneath it.
    return animation("curtain", {layer(1, "valance", top, valance), curtainSide(2, true), curtainSide(3, false)});
}

std::string crystalBall() {
    const double cx = kWidth / 2.0, cy = kHeight * 0.52;
    Transform centre;
    // The layers below all start from this position, so their shapes are placed about the ball's
    // centre.
    centre.position = still({cx, cy, 0});

    // Stars that circle the ball, and twinkle.
    std::vector<std::string> stars;
    for (int i = 0; i < 8; ++i) {
        // Eight stars, 45 degrees apart on a circle of radius 285.
        const double angle = i * std::numbers::pi / 4;
        Transform twinkle;
        twinkle.position = still({std::cos(angle) * 285, std::sin(angle) * 285});
        // Each star starts 12 frames after the one before, so they do not twinkle in step. The
        // eighth has its last shifted key at 84 + 360 = 444, still before the final one at 500;
        // more stars or a longer shift must keep that order.
        twinkle.scale = moving({{i * 12, {60, 60}},
                                {i * 12 + 60, {130, 130}},
                                {i * 12 + 120, {60, 60}},
                                {i * 12 + 180, {130, 130}},
                                {i * 12 + 240, {60, 60}},
                                {i * 12 + 300, {130, 130}},
                                {i * 12 + 360, {60, 60}},
                                {kFrames, {100, 100}}});
        // Outer radii repeat as 30, 39 and 48.
        stars.push_back(group({star(0, 0, 30 + (i % 3) * 9), fill(i % 2 ? "#fff3b0" : "#ffffff")}, twinkle));
    }
    Transform orbit = centre;
    // The layer turns about its origin, which is the ball's centre, and so carries the stars
    // around it by 240 degrees in the whole clip.
    orbit.rotation = moving({{0, {0}}, {kFrames, {240}}});
    orbit.opacity = moving({{0, {0}}, {90, {100}}});

    // The ball glows brighter as the fortune is read.
    Transform glow = centre;
    // Scale and opacity share their frames, so the halo brightens as it grows. After frame 450
    // both hold their last values.
    glow.scale = moving({{0, {80, 80, 100}}, {150, {110, 110, 100}}, {300, {95, 95, 100}}, {450, {125, 125, 100}}});
    glow.opacity = moving({{0, {30}}, {150, {70}}, {300, {50}}, {450, {90}}});
    const std::vector<std::string> halo{group({ellipse(0, 0, 520, 520), fill("#f7d6ff", still(35))}),
                                        group({ellipse(0, 0, 420, 420), fill("#e9b8ff", still(45))})};

    // Listed from front to back: the highlight has to come first to lie on the sphere, and the
    // foot's pieces last.
    const std::vector<std::string> ball{
        group({ellipse(-70, -80, 90, 60), fill("#ffffff", still(75))}),
        group({ellipse(0, -20, 300, 300), fill("#c6a3ff", still(70))}),
        group({ellipse(0, 0, 340, 340), fill("#7d5fd6")}),
        group({rectangle(0, 210, 240, 50, 22), fill("#f2c65a")}),
        group({rectangle(0, 250, 300, 46, 22), fill("#c9983a")}),
    };
    // The stars pass in front of the ball, and the glow lies behind it.
    return animation("crystal_ball",
                     {layer(1, "stars", orbit, stars), layer(2, "ball", centre, ball), layer(3, "glow", glow, halo)});
}

}  // namespace

void fortune(Plan& plan) {
    for (int month = 1; month <= 12; ++month) {
        // Months count from 1 and the table from 0, so it must list the seasons in calendar order.
        const Season& look = kSeasons[month - 1];
        plan.resource(fmt::format("Uranai/month_{}", month),
                      png(svg("fortune/month", {{"color", look.color}, {"emblem", look.emblem}, {"month", month}})));
    }
    plan.resource("Uranai/background", jpeg(svg("fortune/background")));
    plan.resource("Uranai/curtain", verbatim(".json", curtain()));
    plan.resource("Uranai/crystal_ball", verbatim(".json", crystalBall()));
}

}  // namespace content::recipes
