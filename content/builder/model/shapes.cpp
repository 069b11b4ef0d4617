/*
 * Turns the statements of the .shape files into figures. The constructor reads every file into
 * named blocks and digests their text; `figure` then looks up a block and has a Sculptor walk its
 * statements, which fill one Figure with nodes, surfaces, pictures and clips. A Setting travels
 * down the walk: passed by reference it carries changes on to the statements that follow, passed
 * by value it confines them to a body. Order matters, since bones and tracks find only nodes that
 * already exist, and a track joins the latest clip.
 */
#include "content/builder/model/shapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "content/builder/core/error.h"
#include "content/builder/core/sources.h"
#include "content/builder/model/solids.h"
#include "content/builder/picture/raster.h"
#include "content/builder/picture/svg.h"
#include "platform/text.h"

namespace content {
namespace {

using glm::mat4;
using glm::vec3;
using platform::text::replaceAll;
using platform::text::split;

constexpr const char* kFolder = "data/models";
// Tracks are stored as evenly spaced values at about this rate, not as the keys that were written.
constexpr float kKeysPerSecond = 30;

/// What a statement inherits from those around it.
struct Setting {
    // What the `$name`s in the statements are replaced with.
    Statement::Values values;
    // Leads from the current statement's space to that of the whole figure, through all nodes and
    // groups around it.
    mat4 transform{1};
    // Index into the figure's nodes; 0 is the root that `Shapes::figure` puts there first.
    int node = 0;
    // A node's name, looked up only when a solid is added. Empty means no bone.
    std::string bone;
    glm::vec4 color{1};
    Figure::Finish finish;
    /// In the model's units.
    float grain = 1;
    float fineness = 1;

    // The geometric mean of the three scales, without the sign of a mirror image: {1, 2, 4} gives
    // 2.
    float scale() const { return std::cbrt(std::abs(glm::determinant(transform))); }

    /// In a mirror image, what is named for the right is on the left.
    std::string sided(const std::string& name) const {
        if (glm::determinant(transform) > 0) return name;
        // `foot_r` becomes `foot_l` and `arm_r_low` becomes `arm_l_low`. In a name that ends in
        // `_r` only that last letter changes.
        return name.ends_with("_r") ? name.substr(0, name.size() - 1) + 'l' : replaceAll(name, "_r_", "_l_");
    }
};

std::vector<std::string> shapeFiles() {
    std::vector<std::string> paths;
    for (const std::string& file : sourcesIn(kFolder)) paths.push_back(std::string(kFolder) + '/' + file);
    return paths;
}

/// Where each copy that a statement asks for goes.
std::vector<mat4> copiesOf(const Statement& statement) {
    const int around = statement.number("around", 0);
    std::vector<mat4> copies;
    // `around` takes precedence over `repeat`. The sweep's end is left out, so that a full circle
    // does not double its first copy: 4 around 360 stand at 0, 90, 180 and 270. A `step` applies
    // as well and makes a spiral.
    for (int i = 0; i < (around ? around : statement.number("repeat", 1)); ++i) {
        const vec3 turn =
            around ? statement.vector("axis", {0, 1, 0}) * (statement.number("sweep", 360) * i / around) : vec3(0);
        copies.push_back(glm::translate(mat4(1), statement.vector("step", vec3(0)) * float(i)) *
                         glm::mat4_cast(rotationOf(turn)));
    }
    // `mirror` adds the images after the originals, while `flip` keeps the images alone and wins
    // if both are given. The mirroring comes last, across x = 0 of the surrounding space, not of
    // each copy.
    if (statement.says("mirror") || statement.says("flip")) {
        const std::vector<mat4> originals = copies;
        if (statement.says("flip")) copies.clear();
        for (const mat4& original : originals) copies.push_back(glm::scale(mat4(1), {-1, 1, 1}) * original);
    }
    return copies;
}

void applyOptions(Setting& setting, const Statement& statement, size_t copy) {
    // With the scaling below, a point is first scaled, then turned, then moved by `at`, so `at`
    // counts in the surrounding units.
    setting.transform = glm::translate(setting.transform, statement.vector("at", vec3(0))) *
                        glm::mat4_cast(rotationOf(statement.vector("turn", vec3(0))));
    setting.transform = glm::scale(setting.transform, statement.vector("scale", vec3(1)));
    if (statement.has("color")) {
        const auto colors = split(statement.text("color"), ',');
        // The copies take the listed colours in turn: of three colours, copy 4 gets the second.
        const uint32_t rgb = parseColor(colors[copy % colors.size()]);
        setting.color = {vec3(rgb >> 16, rgb >> 8 & 255, rgb & 255) / 255.f, setting.color.a};
    }
    if (statement.has("bone")) setting.bone = statement.text("bone");
    if (statement.has("ink")) setting.finish.outlineColor = parseColor(statement.text("ink"));
    // Must follow the change of `transform`, since the width is given in the statement's own
    // units: 0.02 under a scale of 0.5 makes 0.01 in the model's.
    if (statement.has("line")) setting.grain = setting.finish.outline = statement.number("line", 0) * setting.scale();
    setting.fineness = statement.number("fineness", setting.fineness);
    setting.color.a = statement.number("opacity", setting.color.a);
    // Once blended, everything further in stays blended, even at an opacity of 1.
    setting.finish.blended |= statement.has("opacity");
    setting.finish.iconOnly |= statement.says("icon-only");
    if (statement.says("unlit")) setting.finish.lit = false;
    // Comes after `line`, so it wins within one statement. The grain that `line` set remains.
    if (statement.says("bare") || setting.finish.blended) setting.finish.outline = 0;
}

/// Eases from key to key. A loop, or a track that comes round `every` so many seconds, returns to its first.
std::vector<vec3> sampled(const Statement& track, const Figure::Clip& clip) {
    // Sorted by time, so the keys may be written in any order. Of two at the same time the later
    // one counts.
    std::map<float, vec3> keys;
    for (size_t i = 1; i < track.words.size(); ++i) {
        const auto pair = split(track.words[i], ':');
        // A key without a time stands at 0, so a single bare vector holds for the whole clip.
        keys[pair.size() > 1 ? number(pair.front()) : 0] = parseVector(pair.back());
    }
    if (keys.empty()) fail("the track has no keys");
    const float period = track.number("every", clip.seconds);
    // A key already written at the period is kept.
    if (clip.loop || track.has("every")) keys.try_emplace(period, keys.begin()->second);

    // Both ends are included: one second gives 31 values. A lone key needs just two equal ones.
    const int last = keys.size() == 1 ? 1 : std::ceil(clip.seconds * kKeysPerSecond);
    std::vector<vec3> values;
    for (int i = 0; i <= last; ++i) {
        float time = clip.seconds * i / last;
        if (track.has("every")) time = std::fmod(time, period);
        const auto next = keys.upper_bound(time);
        // Before the first key and from the last one on, the nearest key's value is held.
        if (next == keys.begin() || next == keys.end()) {
            values.push_back(next == keys.end() ? keys.rbegin()->second : next->second);
            continue;
        }
        const auto before = std::prev(next);
        // The smoothstep makes the motion rest at each key. From 0 at 0 s to 10 at 1 s, the value
        // at 0.25 s is 1.56, not 2.5.
        values.push_back(glm::mix(before->second, next->second, glm::smoothstep(before->first, next->first, time)));
    }
    return values;
}

}  // namespace

class Shapes::Sculptor {
public:
    Sculptor(const Shapes& shapes, Figure& figure) : shapes_(shapes), figure_(figure) {}

    // Takes the setting by value, so what the statements `set` ends with them.
    void carryOut(const std::vector<Statement>& statements, Setting setting) { include(statements, setting); }

private:
    void carryOut(const Statement& statement, const std::vector<Statement>& body, Setting& setting) {
        const std::string& verb = statement.verb;
        if (verb == "set") return applyOptions(setting, statement, 0);
        // Runs the block in the caller's own setting, so its `set` and `picture` go on to hold
        // after it. `use` works on a copy instead.
        if (verb == "include") return include(shapes_.block(statement.name()).body, setting);
        if (verb == "picture") return addPicture(statement, setting);
        if (verb == "component") return addComponent(statement, setting);
        if (verb == "clip") return addClip(statement);
        if (verb == "move") return addTrack(statement, Figure::Motion::Move, setting);
        if (verb == "turn") return addTrack(statement, Figure::Motion::Turn, setting);
        if (verb == "size") return addTrack(statement, Figure::Motion::Size, setting);

        const std::vector<mat4> copies = copiesOf(statement);
        for (size_t i = 0; i < copies.size(); ++i) {
            Setting inner = setting;
            // The copy's place goes outside the statement's own `at`: with `around`, an `at` of
            // {2, 0, 0} is swept along a circle of radius 2.
            inner.transform *= copies[i];
            applyOptions(inner, statement, i);
            addCopy(statement, body, std::move(inner));
        }
    }

    /// What the statements `set` lasts beyond them.
    void include(const std::vector<Statement>& statements, Setting& setting) {
        for (const Statement& written : statements) {
            // Only the statement itself is filled in here. Its body goes along as written and is
            // filled in when its own turn comes, with the values that hold by then.
            within(written.place, [&] { carryOut(written.filledIn(setting.values), written.body, setting); });
        }
    }

    void addCopy(const Statement& statement, const std::vector<Statement>& body, Setting setting) {
        if (statement.verb == "use") {
            // All options of a `use` become values for the block, in place of inherited ones of
            // the same name, including those that `applyOptions` has already acted on.
            for (const auto& [name, value] : statement.options) setting.values[name] = value;
            carryOut(shapes_.block(statement.name()).body, std::move(setting));
        } else if (statement.verb == "node") {
            figure_.nodes.push_back({.name = setting.sided(replaceAll(statement.name(), "~", " ")),
                                     .parent = setting.node,
                                     .origin = setting.transform[3],
                                     .rotation = rotationOf(statement.vector("pose", vec3(0)))});
            // Only now, since the new node's parent is the one that held until here. A parent thus
            // always precedes its children in the list.
            setting.node = figure_.nodes.size() - 1;
            carryOut(body, std::move(setting));
        } else if (statement.verb == "group") {
            carryOut(body, std::move(setting));
        } else if (statement.verb == "icon") {
            // The inverse takes out the turning and scaling around the statement, so `view` counts
            // from the axes of the place where it is written. A later `icon` replaces an earlier
            // one.
            figure_.iconView = glm::mat3_cast(rotationOf(statement.vector("view", vec3(0)))) *
                               glm::inverse(glm::mat3(setting.transform));
        } else {
            addSolid(statement, setting);
        }
    }

    void addSolid(const Statement& statement, const Setting& setting) {
        // Solids are made in their own units and scaled afterwards, so the grain is divided by the
        // scale that `place` will bring in.
        Figure::Surface made = solid(statement, {setting.grain / setting.scale(), setting.fineness});
        place(made, setting.transform);
        Figure::Finish finish = setting.finish;
        // Without texture coordinates of its own a solid drops the picture, and so also shares a
        // surface with other plain ones.
        if (statement.verb != "quad" && !statement.has("wrap") && !statement.has("uv")) finish.picture = -1;

        auto& surfaces = figure_.nodes[setting.node].surfaces;
        auto into = std::ranges::find(surfaces, finish, &Figure::Surface::finish);
        if (into == surfaces.end()) into = surfaces.insert(into, {finish});
        // Must run before the points are added, while the size is still the offset: with 24 points
        // there, index 3 becomes 27.
        for (uint32_t index : made.indices) into->indices.push_back(into->points.size() + index);
        const int bone = setting.bone.empty() ? -1 : nodeCalled(setting.sided(setting.bone));
        for (Figure::Point& point : made.points) {
            point.color *= setting.color;
            point.bone = bone;
            into->points.push_back(point);
        }
    }

    void addPicture(const Statement& statement, Setting& setting) {
        SvgValues values(setting.values.begin(), setting.values.end());
        // These override the inherited values for this drawing only.
        for (const auto& [name, value] : statement.options) values[name] = value;
        std::string document = svg(statement.name(), values);
        figure_.pictures.push_back(statement.says("jpeg") ? jpeg(std::move(document)) : png(std::move(document)));
        // Holds for the statements that follow in the same setting, until another picture replaces
        // it.
        setting.finish.picture = figure_.pictures.size() - 1;
    }

    void addComponent(const Statement& statement, const Setting& setting) {
        figure_.nodes[setting.node].components.emplace_back(statement.options)["type"] = statement.name();
    }

    void addClip(const Statement& statement) {
        figure_.clips.push_back({statement.name(), statement.number("seconds", 1), !statement.says("once")});
    }

    void addTrack(const Statement& statement, Figure::Motion motion, const Setting& setting) {
        if (figure_.clips.empty()) fail("a track needs a clip");
        Figure::Clip& clip = figure_.clips.back();
        std::vector<vec3> values = sampled(statement, clip);
        if (motion == Figure::Motion::Move) {
            // Distances are in the statement's units; angles and size factors do not depend on the
            // scale.
            for (vec3& value : values) value *= setting.scale();
        }
        const std::string& name = statement.name();
        // A `*` stands for both sides: the right one gets the values as written, the left one
        // their mirror image below.
        clip.tracks[{nodeCalled(replaceAll(name, "*", "r")), motion}] = values;
        if (name.find('*') == std::string::npos) return;

        // Indexed by the motion's value, so the rows must keep the order of the enum. Across x = 0
        // a move of {1, 2, 3} becomes {-1, 2, 3}, and a turn of {10, 20, 30} becomes {10, -20,
        // -30}.
        constexpr vec3 kMirrored[] = {{-1, 1, 1}, {1, -1, -1}, {1, 1, 1}};
        for (vec3& value : values) value *= kMirrored[static_cast<int>(motion)];
        clip.tracks[{nodeCalled(replaceAll(name, "*", "l")), motion}] = values;
    }

    int nodeCalled(const std::string& name) const {
        const auto found = std::ranges::find(figure_.nodes, name, &Figure::Node::name);
        if (found == figure_.nodes.end()) fail("there is no node {}", name);
        return found - figure_.nodes.begin();
    }

    const Shapes& shapes_;
    Figure& figure_;
};

Shapes::Shapes() {
    std::string inputs = codeDigest("model/");
    for (const std::string& path : shapeFiles()) {
        inputs += source(path);
        for (Statement& statement : readStatements(path)) {
            // Copies, because the statement is moved into the map before the message may need
            // them.
            const std::string name = statement.name(), place = statement.place;
            if (!blocks_.emplace(name, std::move(statement)).second) fail("{}: there is another {}", place, name);
        }
    }
    digest_ = digest(inputs);
}

const Statement& Shapes::block(const std::string& name) const {
    const auto found = blocks_.find(name);
    if (found == blocks_.end()) fail("no .shape file has {}", name);
    return found->second;
}

Figure Shapes::figure(const std::string& name, const Statement::Values& values) const {
    // The root bears the model's name and has index 0, where a fresh Setting starts.
    Figure figure{.nodes = {{.name = name}}};
    Sculptor(*this, figure).carryOut(block(name).body, {.values = values});

    std::string inputs = digest_ + name;
    for (const auto& [key, value] : values) inputs += ' ' + key + '=' + value;
    // The drawings are not part of the .shape text, so their keys have to go in separately, after
    // the walk has collected them.
    for (const Asset& picture : figure.pictures) inputs += picture.key;
    figure.key = digest(inputs);
    return figure;
}

}  // namespace content
