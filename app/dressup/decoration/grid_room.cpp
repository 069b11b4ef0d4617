// What an item grid does on the decoration screen.

#include "app/dressup/decoration/room_dress_up.h"
#include "app/room/scene/room_set.h"

namespace app {

std::string& ItemIconCreate::placedName() const { return RoomDataLoad::getRoomData.at(0).*fieldsOf(viewKind2).placed; }

std::string ItemIconCreate::RoomDressUpAssetName(int index, bool entry) {
    std::string name = owned::nameAt(RoomDressUpProcess::roomObjChange.*fieldsOf(viewKind2).owned, index);
    if (entry && owned::isItem(name)) placedName() = name;
    return name;
}

void ItemIconCreate::RoomDollesUpSetUp(int index, Object& icon) {
    icon.name = RoomDressUpAssetName(index);
    RoomParent();
    icon.get<IconTap>().iconKind = viewKind;
    listenTo(icon, IconTap::kRoomEvents, &ItemIconCreate::RoomEquip, &ItemIconCreate::RoomUnEquip);
}

void ItemIconCreate::RoomParent() { roomParentObj = RoomDressUp::holderOf(object(), viewKind2); }

void ItemIconCreate::RoomEquip(const Object& icon) {
    select(icon);
    placeSelected();
}

void ItemIconCreate::RoomUnEquip() {
    if (viewKind2 == RoomSlot::ROOM) {
        selectedObjNum = 0;
        return placeSelected();
    }
    placedName() = owned::kNull;
    CreateRoomParts(nullptr);
}

void ItemIconCreate::placeSelected() {
    const auto place = viewKind2 == RoomSlot::ROOM ? &ItemIconCreate::ChangeCorol : &ItemIconCreate::CreateRoomParts;
    owned::load(RoomDressUpAssetName(selectedObjNum, true), {this, place});
}

void ItemIconCreate::ChangeCorol(const std::shared_ptr<Bundle>& bundle) {
    if (bundle) roomSet::layWallpaper(*roomParentObj, bundle->load<Sprite>(bundle->name()));
    if (selectedObjNum == 0) selectedObjNum = -1;
    letTapsThrough();
}

void ItemIconCreate::CreateRoomParts(const std::shared_ptr<Bundle>& bundle) {
    roomParentObj->destroyChildren();
    partsObj = roomSet::decorate(*roomParentObj, bundle ? bundle->load<Model>(bundle->name()) : Model{});
    letTapsThrough();
}

}  // namespace app
