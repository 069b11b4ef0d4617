/*
 * Ties a tab to an item grid, sizes the grid by the screen's mode, and loads the pictures of a row
 * of tabs one tab after another. Loading is polled through two flags: the tab's `ok` says that the
 * pictures were asked for, the grid's `ok` that they have arrived. `Crea` clears both before the
 * next tab has its turn.
 */
#include "app/dressup/items/touch_icon_process.h"

#include "app/dressup/decoration/room_dress_up.h"
#include "app/dressup/doll/closet.h"
#include "app/dressup/doll/doll_dress_up.h"
#include "app/frame/kit/kit.h"

namespace app {
namespace {

constexpr Color kOtherTab = Color::black().withAlpha(120 / 255.f);

// The kind picks the list through a member pointer. The count includes element 0, so a list of
// five elements gives four icons.
int ownedCount(PartKind kind) { return std::ssize(DollDressUp::items.*fieldsOf(kind).owned); }
int ownedCount(RoomSlot slot) { return std::ssize(RoomDressUpProcess::roomObjChange.*fieldsOf(slot).owned); }

}  // namespace

void TouchIconProcess::CreateView(int index, std::string_view path) {
    ViewSetting(index, path);
    SetViewPage(index, *viewObj);
}

void TouchIconProcess::ViewSetting(int /*index*/, std::string_view path) {
    viewMateriar = templates::get(path);
    // The tab lies in the strip, and the strip in the sheet, so "ViewBox" is a sibling of the
    // tab's parent.
    viewObj = viewMateriar.instantiate(&object().parent()->parent()->child("ViewBox"));
    viewScript = viewObj->get<ItemIconCreate>();
}

void TouchIconProcess::SetViewPage(int index, const Object& view) {
    auto& grid = view.get<ItemIconCreate>();
    switch (Pirel::menuKindRequest) {
        // The index becomes the enum value unchecked, so the tabs must stand in the enum's order:
        // tab 1 is `Head`.
        case DressUpSceneType::DressUp: return SetDollDressUpViewPage(PartKind{index}, grid);
        case DressUpSceneType::Closet: return SetClosetViewPage(grid);
        case DressUpSceneType::Renovation: return SetRenovationViewPage(RoomSlot{index}, grid);
        case DressUpSceneType::Form: return;
    }
}

void TouchIconProcess::SetDollDressUpViewPage(PartKind kind, ItemIconCreate& grid) {
    grid.SetEquipmentMaxNum(ownedCount(kind), kind);
}

void TouchIconProcess::SetClosetViewPage(ItemIconCreate& grid) {
    // Bookmarks have no unused first element as the owned lists do, so three bookmarks give 4 and
    // icons 1 to 3.
    grid.SetEquipmentMaxNum(std::ssize(ClosetProcess::bookMarkJson.bookMarks) + 1, PartKind::Mascot);
}

void TouchIconProcess::SetRenovationViewPage(RoomSlot slot, ItemIconCreate& grid) {
    grid.SetRoomEquipmentMaxNum(ownedCount(slot), slot);
}

void TouchIconProcess::ClosetItemIcon() {
    viewScript->IconCreate();
    viewScript->ClosetGleOut();
}

void TouchIconProcess::InitCharacterLoad() {
    if (!viewScript->ok) return viewScript->Init();
    ok = true;
}

void TouchIconProcess::SpriteSet(PartKind kind) { SprLoad(ownedCount(kind)); }

void TouchIconProcess::SpriteRoomSet(RoomSlot slot) { SprRoomLoad(ownedCount(slot)); }

void TouchIconProcess::SprLoad(int count) {
    // Set when the pictures are asked for, not when they arrive, so that `stepPictures` asks once
    // and then waits for the grid.
    ok = true;
    viewScript->SprLoad(count);
}

void TouchIconProcess::SprRoomLoad(int count) {
    ok = true;
    viewScript->SprRoomLoad(count);
}

void ItemTabs::Active(Object& sender, const std::string& /*event*/) {
    for (const Ref<Object>& each : touchIconList) {
        const bool chosen = each.get() == &sender;
        each->get<TouchIconProcess>().SetActiveView(chosen);
        lightTab(*each, chosen);
    }
}

Object& ItemTabs::addTab() {
    const int index = std::ssize(touchIconList);
    Object& added = DressUpTouchIconParent->child(fmt::format("TouchIconMateriar{}", index + 1));
    touchIconList.push_back(added);
    tab(index).CreateView(index, ItemIconCreate::kTemplate);
    tab(index).AddEventListener(TouchIconProcess::kActive, {this, &ItemTabs::Active});
    lightTab(added, index == 0);
    return added;
}

void ItemTabs::createIcons() {
    for (int index = 0; index < std::ssize(touchIconList); ++index) {
        tab(index).CreateItemIcon();
        tab(index).SetActiveView(index == 0);
    }
}

void ItemTabs::stepPictures() {
    TouchIconProcess& loading = tab(loadDoneCount);
    if (!loading.ok) return beginPictures(loadDoneCount);
    if (!loading.viewScript->ok) return;
    loading.Crea();
    // With six tabs the flag is set as the count reaches 6; a further step would ask
    // `touchIconList` for a tab that is not there.
    iconSetEndFlag = ++loadDoneCount == std::ssize(touchIconList);
}

void lightTab(const Object& tab, bool chosen) { tab.get<Image>().color = chosen ? Color::white() : kOtherTab; }

}  // namespace app
