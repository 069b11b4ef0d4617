// Everything in three dimensions: a bundle for each item, the mascots' clips and props, and the room.

#include <fmt/format.h>

#include "common/items.h"
#include "common/room_plan.h"
#include "common/roster.h"
#include "content/builder/cast/cast.h"
#include "content/builder/model/shapes.h"
#include "content/builder/picture/raster.h"
#include "content/builder/recipes/recipes.h"

namespace content::recipes {
namespace {

using Values = Statement::Values;

/// For each stretch of wall N, `wallN` is its foot's middle and `facingN` the turn that puts the room at its −z side.
Values roomPlan() {
    using namespace common::room;
    // Gives a point of the floor plan as the text "x,height,z", with the height in the middle
    // because y points up.
    const auto spot = [](Spot at, float height = 0) { return fmt::format("{},{},{}", at.x, height, at.z); };
    Values values{{"table", spot(kTable)},
                  {"tableTop", spot(kTable, kTableHeight)},
                  {"tableRadius", fmt::to_string(kTableRadius)},
                  {"corner", spot(kRightCorner)},
                  {"wallHeight", fmt::to_string(kWallHeight)},
                  {"hanging", fmt::to_string(kHangingHeight)}};
    // The walls are one chain of corners, each stretch running from a corner to the next, so four
    // corners give wall0 to wall2. The last corner is not joined to the first.
    for (size_t i = 0; i + 1 < std::size(kWalls); ++i) {
        const Spot from = kWalls[i], to = kWalls[i + 1];
        const float dx = to.x - from.x, dz = to.z - from.z;
        values[fmt::format("wall{}", i)] = spot({from.x + dx / 2, from.z + dz / 2});
        // The angle is that of the stretch on the floor, negated because a positive turn about y
        // carries +x towards −z. A stretch from (0,0) to (0,4) has an angle of 90 degrees and gets
        // a turn of about -90. Listing the corners in the opposite order would turn each wall by
        // 180 degrees and put the room on its wrong side.
        values[fmt::format("facing{}", i)] = fmt::format("0,{},0", -glm::degrees(std::atan2(dz, dx)));
        values[fmt::format("width{}", i)] = fmt::to_string(std::hypot(dx, dz));
    }
    return values;
}

// All body types share the figure "mascot" and differ only in the talent's values. The item's id
// must be a mascot number, as it is what finds the talent.
void addBodyType(Plan& plan, const Shapes& shapes, const common::Item& item) {
    const std::string& code = common::talentByMascotNumber(item.id)->code;
    Values values;
    for (const auto& [name, value] : mascotValues(code)) values[name] = value.text;
    plan.bundled(item.assetName, item.assetName, glb(shapes.figure("mascot", values)));
    plan.bundled(item.assetName, item.assetName + "_icon", png(mascotSvg(code, Framing::Bust)));
}

void addItem(Plan& plan, const Shapes& shapes, const common::Item& item) {
    const std::string& name = item.assetName;
    const Figure figure = shapes.figure(name, roomPlan());
    // A room item is bundled as the first picture of its figure, not as a model, so its figure
    // must have at least one picture; at() throws otherwise.
    plan.bundled(name, name, item.kind == common::ItemKind::Room ? figure.pictures.at(0) : glb(figure));

    const std::string dollName = common::dollModelName(name);
    // When both names are equal the figure is reused and bundled once. Otherwise the doll's model
    // is a second asset in the same bundle, built without the room's values. The icon shows the
    // doll's version in either case.
    const Figure onDoll = dollName == name ? figure : shapes.figure(dollName);
    if (dollName != name) plan.bundled(name, dollName, glb(onDoll));
    plan.bundled(name, name + "_icon", icon(onDoll));
}

}  // namespace

void models(Plan& plan) {
    const Shapes shapes;
    for (const common::Item& item : common::items()) {
        item.kind == common::ItemKind::BodyType ? addBodyType(plan, shapes, item) : addItem(plan, shapes, item);
    }

    // The clips are built once and put under two paths, so both hold the same motions.
    const Asset clips = glb(shapes.figure("motions"));
    plan.resource("CharaData/CharaAnimation/Drovinka_ppl", clips);
    plan.resource("CharaData/CharaAnimation/MascotCameraAnimation/Drovinka_ppl_mascotcamera", clips);
    plan.resource("CharaData/shadow", glb(shapes.figure("mascot_shadow")));
    plan.resource("CharaData/EventItem/item_placard_sign", glb(shapes.figure("placard")));
    for (const std::string hand : {"goo", "choki", "per"}) {
        plan.resource(fmt::format("CharaData/EventItem/janken/{0}/item_janken_{0}", hand),
                      glb(shapes.figure("hand_item", {{"hand", hand}})));
        plan.resource("Room/hand_" + hand, icon(shapes.figure("hand_icon", {{"hand", hand}})));
    }
    // Room, furniture and items all take their measures from roomPlan, which keeps them fitting
    // together when the plan changes.
    plan.resource("Room/room", glb(shapes.figure("room", roomPlan())));
    plan.resource("Room/furniture", glb(shapes.figure("furniture", roomPlan())));
}

}  // namespace content::recipes
