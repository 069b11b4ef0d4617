#pragma once

#include "app/dressup/items/icon_tap.h"
#include "engine/render/texture.h"

namespace app {

class Doll;

/// The icons of one list in pages of 4 × 4, and what a tap on one does in the mode `Pirel::menuKindRequest`.
///
/// Icons are numbered like the list's elements, from 1: element 0 has none. The grid lies in "ViewBox", beside which
/// are "Panel" and the page arrows.
class ItemIconCreate : public Component {
public:
    static constexpr std::string_view kTemplate = "DollDressUp/View";
    static constexpr Vec2 kPageSize{750, 860};

    /// What the pages go into.
    Ref<Object> parentObj;
    Template iconObj;
    Ref<Object> pluseObj, buyIconObj;
    /// The template of a page.
    Template parentMaterialObj;
    std::vector<Ref<Object>> iconParentList, iconList;
    /// The models of the closet's outfit on doll 0 and on doll 1.
    std::vector<Ref<Object>> favoriteObjList, favoriteObjList2;
    /// The number of elements, the first included.
    int iconMaxNum = 0;
    int selectedObjNum = -1;
    /// The element whose picture is on its way, or -1.
    int sprLoadNum = -1;
    PartKind viewKind = PartKind::Mascot;
    RoomSlot viewKind2 = RoomSlot::ROOM;
    /// The model that this grid has put on doll 0, or into the room, and the one on doll 1.
    Ref<Object> partsObj, partsObj2;
    /// Blocks taps while an item loads.
    Ref<Object> panel;
    Ref<Object> roomParentObj;
    /// The worn part, or the icons' pictures, have been loaded.
    bool ok = false;
    /// The closet is putting an outfit on; `lodingCount` is the kind of part that it has come to.
    bool favoriteLoading = false;
    int lodingCount = 0;
    int lodingObjNum = 0;
    bool makingNow = false;
    std::vector<Sprite> sprList;
    /// `Init` is waiting for its bundle.
    bool flag = false;
    int countMax = 0;

    void SetEquipmentMaxNum(int count, PartKind kind);
    void SetRoomEquipmentMaxNum(int count, RoomSlot slot);
    void IconCreate();

    /// Load the icons' pictures, one bundle after another, and then set `ok`.
    void SprLoad(int count);
    void SprRoomLoad(int count) { SprLoad(count); }

    /// Marks what the current doll wears, or what the room holds. In the closet it marks nothing.
    void IconEqipResetProcess();

    // ---- Dressing up, in doll/grid_dress_up.cpp. All goes by `viewKind` and the current doll.

    /// Puts on the part that the record names, and then sets `ok`. It may be called again meanwhile.
    void Init();
    /// Takes the part off, even a body type.
    void ClienUp();

    /// An element's asset name or "null". With `entry`, an item is also written into the doll's record.
    std::string DollSetItemAssetName(int index, bool entry = false);
    /// The element that is worn, or -1.
    int GetEquipdNum() const;

    // ---- The closet, in doll/grid_closet.cpp

    /// Disables the icons of empty slots.
    void ClosetGleOut();

    std::string ClosetSetItemAssetName(int index) const { return owned::nameAt(partList(), index); }
    std::string ClosetSetItemIDa(int index) const { return ClosetSetItemAssetName(index); }
    /// The asset name of the owned item with that id, or "null".
    std::string ClosetSetItemID(int id) const;
    /// The element with that asset name, or else 1.
    int ClosetSetItemNum(std::string_view assetName) const;

    // ---- Decorating, in decoration/grid_room.cpp. All goes by `viewKind2`.

    /// An element's asset name or "null". With `entry`, an item is also written into the room's record.
    std::string RoomDressUpAssetName(int index, bool entry = false);

private:
    void update() override;
    void onDestroy() override;

    void SetUpSelect(int index, Object& icon);
    void listenTo(Object& icon, const IconTap::Events& events, void (ItemIconCreate::*marked)(const Object&),
                  void (ItemIconCreate::*unmarked)());
    IconTap& iconOf(int index) const { return iconList.at(index - 1)->get<IconTap>(); }
    /// Makes the tapped icon the selected one, and the only one that is marked.
    void select(const Object& icon);
    /// `position` counts the icons from 0.
    void markIfHeld(int position, const std::string& heldName);
    std::string shownName(int index);
    void loadNextSprite();
    void IconSprSetting();

    const OwnedList& partList() const;
    std::string& wornName() const;
    Doll& doll() const;
    Ref<Object>& wornModel();
    void wear(const std::shared_ptr<Bundle>& bundle);
    void DollDressUpSetUp(int index, Object& icon);
    void SetIconReName(int index, Object& icon);
    void DressUpEquip(const Object& icon);
    void DressUpUnpack();
    void DressIconEqipReset(int position) { markIfHeld(position, wornName()); }

    std::vector<Ref<Object>>& outfitModels();
    void ClosetSetUp(int index, Object& icon);
    void ClosetEquip(const Object& icon);
    void ClosetUnpack();
    void beginOutfitStage();
    void endOutfitStage(const std::shared_ptr<Bundle>& bundle);

    std::string& placedName() const;
    void RoomDollesUpSetUp(int index, Object& icon);
    void RoomParent();
    void RoomEquip(const Object& icon);
    void RoomUnEquip();
    void placeSelected();
    void ChangeCorol(const std::shared_ptr<Bundle>& bundle);
    void CreateRoomParts(const std::shared_ptr<Bundle>& bundle);
    void RoomDollesUpEqipReset(int position) { markIfHeld(position, placedName()); }

    /// Lowers "Panel" and the connecting guard.
    void letTapsThrough();
};

/// Beside a grid: shows the arrows that lead to another page, and turns the page when one is tapped. The closet has
/// no arrows.
class CanScroll : public Component {
public:
    Ref<Object> leftArrow, rightArrow;

private:
    void start() override;
    void update() override;
    void turnBy(int pages);
};

/// The template `ItemIconCreate::kTemplate`.
void buildItemView(Object& view);

}  // namespace app
