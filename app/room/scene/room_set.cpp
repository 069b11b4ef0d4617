/*
 * Assembles the furnished room and fades its table. `build` instantiates the models, adds
 * colliders and the walkable area from the shared room plan, and creates the named anchors; the
 * remaining functions fill or look up what it made. A missing model leads to an empty object or a
 * null result, so callers have to allow for a room without a table.
 */
#include "app/room/scene/room_set.h"

#include "app/frame/components/spatial.h"
#include "common/room_plan.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/navigation.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

namespace plan = common::room;

constexpr float kFadeSeconds = 0.2f;
constexpr float kFloorSide = 80;

Vec3 onFloor(plan::Spot spot) { return {spot.x, 0, spot.z}; }

Object& addModel(Object& parent, std::string name, std::string_view resourcePath) {
    const Model model = resource<Model>(resourcePath);
    // An empty object stands in for a missing model, so lookups by name still succeed and the
    // bounds still have a parent.
    Object& added = model ? model.instantiate(&parent) : parent.addChild({});
    added.name = std::move(name);
    return added;
}

void addBounds(Object& bounds) {
    bounds.addChild("Floor").add<BoxCollider>().size = {kFloorSide, 0, kFloorSide};
    // The corners form an open chain: n points give n - 1 walls, and the last point is not joined
    // to the first.
    for (size_t i = 0; i + 1 < std::size(plan::kWalls); ++i) {
        const Vec3 from = onFloor(plan::kWalls[i]), to = onFloor(plan::kWalls[i + 1]);
        Object& wall = bounds.addChild("Wall");
        wall.setPosition((from + to) / 2.f);
        wall.lookAt(to);
        // `lookAt` has turned z along the wall, so z carries the length. From x -4 to x 4 at z 3,
        // the wall is placed at (0, 0, 3) and is 8 long. Its middle is at floor level, hence twice
        // the wall height.
        wall.add<BoxCollider>().size = {0, 2 * plan::kWallHeight, glm::distance(from, to)};
    }

    auto& area = bounds.add<NavArea>();
    for (plan::Spot corner : plan::kWalkable) area.corners.emplace_back(corner.x, corner.z);
    Object& table = bounds.addChild("Table");
    table.setPosition(onFloor(plan::kTable));
    table.add<NavObstacle>().radius = plan::kTableRadius;
}

}  // namespace

void RoomTableController::HideTable() {
    // Blending comes on before the alpha starts to drop, as an opaque material would not show the
    // fade.
    BlendModeUtils::SetBlendMode(testmaterial->material(), BlendModeUtils::Mode::Fade);
    fade(1, 0, {});
}

void RoomTableController::DispTable() {
    // The material turns opaque only when alpha is back at 1; during the fade it keeps the mode
    // that `HideTable` gave it.
    fade(0, 1,
         {this, [this] { BlendModeUtils::SetBlendMode(testmaterial->material(), BlendModeUtils::Mode::Opaque); }});
}

void RoomTableController::fade(float from, float to, Callback<> done) {
    tween::value(object(), from, to, {this, &RoomTableController::SetValue},
                 {.time = kFadeSeconds, .ease = Ease::OutQuad, .done = std::move(done)});
}

void roomSet::build(Object& parent) {
    Object& room = addModel(parent, "Room", "Room/room");
    // The first child has to carry the `MeshRenderer` that the controller fetches when it is
    // enabled.
    if (const Ref<Object> holder = room.findChild("Room_table")) holder->child(0).add<RoomTableController>();
    addBounds(addModel(parent, "Furniture", "Room/furniture"));

    Object& items = parent.addChild("Room Item");
    for (const char* anchor : {"WallLeft", "WallRight", "OnTabel", "RightCorner"}) items.addChild(anchor);
}

Ref<Object> roomSet::decorate(Object& anchor, const Model& decoration) {
    return decoration ? &decoration.instantiate(&anchor) : nullptr;
}

void roomSet::layWallpaper(const Object& room, const Sprite& wallpaper) {
    if (!wallpaper) return;
    for (const Object* group : room.children()) {
        for (const Object* surface : group->children()) {
            // Each surface needs a `MeshRenderer`, and all of its materials get the same texture.
            for (Material& material : surface->get<MeshRenderer>().materials) material.mainTexture = wallpaper.texture;
        }
    }
}

RoomTableController* roomSet::table(const Object& room) { return room.tryGetInChildren<RoomTableController>(); }

}  // namespace app
