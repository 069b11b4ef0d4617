#pragma once

#include "app/dressup/items/item_icon_create.h"

namespace app {

/// A tab and the grid that belongs to it, which it makes in the "ViewBox" beside its parent.
class TouchIconProcess : public EventDispatcher {
public:
    static constexpr std::string_view kActive = "active";

    Template viewMateriar;
    Ref<Object> viewObj;
    Ref<ItemIconCreate> viewScript;
    /// For the screen's loader: the worn part is on, or the icons' pictures have been asked for.
    bool ok = false;
    int itemCount = 0;

    /// `index` is a kind of part or a slot of the room, by the screen's mode.
    void CreateView(int index, std::string_view path);
    void CreateItemIcon() { viewScript->IconCreate(); }
    void ClosetItemIcon();
    void SetActiveView(bool shown) { viewObj->setActive(shown); }
    void ButtonPush() { DispatchEvent(kActive); }

    void Crea() { ok = viewScript->ok = false; }
    /// To be called until `ok` is set.
    void InitCharacterLoad();
    void CharaChangeIconReset(int /*kind*/) { viewScript->IconEqipResetProcess(); }
    void CleanUpCharacter() { viewScript->ClienUp(); }

    void SpriteSet(PartKind kind);
    void SpriteRoomSet(RoomSlot slot);

private:
    void ViewSetting(int index, std::string_view path);
    void SetViewPage(int index, const Object& view);
    void SetDollDressUpViewPage(PartKind kind, ItemIconCreate& grid);
    void SetClosetViewPage(ItemIconCreate& grid);
    void SetRenovationViewPage(RoomSlot slot, ItemIconCreate& grid);
    void SprLoad(int count);
    void SprRoomLoad(int count);
};

/// What the dress-up and the decoration screens do alike with their rows of tabs.
class ItemTabs : public Component {
public:
    /// Holds "TouchIconMateriar1" and so on.
    Ref<Object> DressUpTouchIconParent;
    std::vector<Ref<Object>> touchIconList;
    /// The loader's stage.
    int loadDoneCount = 0;
    /// The grids are built; their pictures have been loaded.
    bool createEndFlag = false;
    bool iconSetEndFlag = false;

    /// Lights that tab and shows its grid alone.
    void Active(Object& sender, const std::string& event);

protected:
    /// Takes the next tab into `touchIconList` and has it make its grid.
    Object& addTab();
    TouchIconProcess& tab(int index) const { return touchIconList.at(index)->get<TouchIconProcess>(); }
    /// Makes every grid's icons, and shows the first grid.
    void createIcons();

    /// One step of loading the pictures of tab `loadDoneCount`. After the last tab it sets `iconSetEndFlag`.
    void stepPictures();
    virtual void beginPictures(int index) = 0;
};

/// Colours a tab's image as the chosen one or as one of the others.
void lightTab(const Object& tab, bool chosen);

}  // namespace app
