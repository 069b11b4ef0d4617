#pragma once

#include "app/prelude.h"
#include "engine/model/model.h"

namespace app {

/// Fades the table out and in.
class RoomTableController : public Component {
public:
    /// The renderer whose own material it changes.
    Ref<MeshRenderer> testmaterial;

    void HideTable();
    void DispTable();
    void SetValue(float alpha) { testmaterial->material().color = Color::white().withAlpha(alpha); }

private:
    void onEnable() override { testmaterial = object().get<MeshRenderer>(); }
    void fade(float from, float to, Callback<> done);
};

/// The furnished room, for every scene that shows it.
namespace roomSet {

/// Adds "Room", "Furniture" and "Room Item" with its anchors "WallLeft", "WallRight", "OnTabel" and "RightCorner".
/// `parent` lies at the world's origin. Rays hit the floor and the walls, and agents keep to the free floor.
void build(Object& parent);

/// Puts a decoration under its anchor, where its model places it. An empty model leaves the anchor as it is.
Ref<Object> decorate(Object& anchor, const Model& decoration);

/// Lays a texture on the grandchildren of "Room". An empty one leaves them as they are.
void layWallpaper(const Object& room, const Sprite& wallpaper);

/// Null when the room's model is missing.
RoomTableController* table(const Object& room);

}  // namespace roomSet
}  // namespace app
