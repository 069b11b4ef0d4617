/*
 * Builds the paged grid of item icons, loads their sprites and remembers which one is marked. The
 * count and the kind are set first, since `IconCreate` reads them; `SprLoad` then fetches the
 * sprites one after another and hands them to the icons by name. Element 0 of an item list gets no
 * icon, so an icon's number is its position in `iconList` plus 1. `Pirel::menuKindRequest` decides
 * how icons are set up and named. `CanScroll` turns the pages with arrows that the grids share.
 */
#include "app/dressup/items/item_icon_create.h"

#include "app/backend/api/api_connect_manager.h"
#include "app/frame/kit/kit.h"
#include "app/room/scene/pirel.h"

namespace app {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = 4;
constexpr int kSlotsOnPage = kColumns * kRows;
constexpr Vec2 kFirstSlot{-270, 54};
constexpr Vec2 kSlotStep{180, -200};
constexpr std::string_view kIconEnding = "_icon";

// Slots run left to right, then down. Slot 5 is column 1 of row 1, at x = -270 + 180 = -90 and y =
// 54 - 200 = -146.
Vec3 slotPosition(int slot) { return {kFirstSlot + kSlotStep * Vec2(slot % kColumns, slot / kColumns), 0}; }

// The panel and the arrows hang two levels above a view, outside the view itself.
Object& surroundings(const Object& view) { return *view.parent()->parent(); }

void buildPage(Object& page) {
    // The rows lie at y from 54 down to -546, so their middle is 54 - 300 = -246. Moving the pivot
    // up by that much centres the rows on the page.
    constexpr float kMiddleOfRows = kFirstSlot.y + kSlotStep.y * (kRows - 1) / 2;
    const Vec2 size = ItemIconCreate::kPageSize;
    at::midLeft(0, size).pivoted({0.5f, 0.5f - kMiddleOfRows / size.y}).applyTo(page);
    for (int slot = 0; slot < kSlotsOnPage; ++slot) {
        kit::panel(page, "Well", at::centre(kItemIconSize), kit::kAccentSoft.withAlpha(0.5f), 36)
            .setLocalPosition(slotPosition(slot));
    }
}

}  // namespace

void ItemIconCreate::SetEquipmentMaxNum(int count, PartKind kind) {
    iconMaxNum = count;
    viewKind = kind;
}

void ItemIconCreate::SetRoomEquipmentMaxNum(int count, RoomSlot slot) {
    iconMaxNum = count;
    viewKind2 = slot;
}

void ItemIconCreate::IconCreate() {
    panel = surroundings(object()).child("Panel");
    panel->setActive(false);
    // -1 means that nothing has been chosen in this grid yet.
    selectedObjNum = -1;

    const int icons = std::max(iconMaxNum - 1, 0);
    // Rounds up: 16 icons fill one page, 17 need (17 + 15) / 16 = 2. An empty grid still gets one
    // page with its wells.
    const int pages = std::max((icons + kSlotsOnPage - 1) / kSlotsOnPage, 1);
    for (int number = 0; number < pages; ++number) {
        Object& page = parentMaterialObj.instantiate(parentObj.get());
        page.name = fmt::format("Page_{}", number);
        iconParentList.push_back(page);
    }
    for (int position = 0; position < icons; ++position) {
        // Position 16 is the first icon of the second page: 16 / 16 = 1, and its slot is 16 % 16 =
        // 0.
        Object& icon = iconObj.instantiate(iconParentList[position / kSlotsOnPage].get());
        SetUpSelect(position + 1, icon);
        icon.setLocalPosition(slotPosition(position % kSlotsOnPage));
        iconList.push_back(icon);
    }
    parentObj->sizeDelta = {kPageSize.x * (pages + 1), kPageSize.y};
    // This is the index of the last page, not a count: two pages give 1.
    object().get<PagedScrollView>().MaxPage = pages - 1;
}

void ItemIconCreate::SetUpSelect(int index, Object& icon) {
    icon.get<IconTap>().MyNumber = index;
    switch (Pirel::menuKindRequest) {
        case DressUpSceneType::DressUp: return DollDressUpSetUp(index, icon);
        case DressUpSceneType::Closet: return ClosetSetUp(index, icon);
        case DressUpSceneType::Renovation: return RoomDollesUpSetUp(index, icon);
        case DressUpSceneType::Form: return;
    }
}

void ItemIconCreate::listenTo(Object& icon, const IconTap::Events& events,
                              void (ItemIconCreate::*marked)(const Object&), void (ItemIconCreate::*unmarked)()) {
    auto& tap = icon.get<IconTap>();
    // The listener may hold `icon` by reference because it belongs to the icon's own dispatcher.
    tap.AddEventListener(events.marked, {this, [this, marked, &icon] { (this->*marked)(icon); }});
    tap.AddEventListener(events.unmarked, {this, unmarked});
}

void ItemIconCreate::select(const Object& icon) {
    const int tapped = icon.get<IconTap>().MyNumber;
    // The number outlasts the mark when a decoration is taken out or the other doll is chosen.
    if (selectedObjNum > 0 && selectedObjNum != tapped) iconOf(selectedObjNum).False();
    // The first choice in a fresh grid raises the panel; `letTapsThrough` takes it down again.
    if (selectedObjNum == -1) panel->setActive(true);
    selectedObjNum = tapped;
}

void ItemIconCreate::letTapsThrough() {
    panel->setActive(false);
    APIConnectManager::Instance().ConnectingAnimeEnd();
}

void ItemIconCreate::IconEqipResetProcess() {
    for (int position = 0; position < std::ssize(iconList); ++position) {
        // The old mark goes before the mode's own step, which may mark the same icon again as
        // held.
        iconOf(position + 1).False();
        if (Pirel::menuKindRequest == DressUpSceneType::DressUp) DressIconEqipReset(position);
        if (Pirel::menuKindRequest == DressUpSceneType::Renovation) RoomDollesUpEqipReset(position);
    }
}

void ItemIconCreate::markIfHeld(int position, const std::string& heldName) {
    const int index = position + 1;
    if (!owned::isItem(heldName) || heldName != shownName(index)) return;
    // `Active` sets the mark without raising an event, so an item that is already held is not
    // equipped a second time.
    iconOf(index).Active();
    selectedObjNum = index;
}

std::string ItemIconCreate::shownName(int index) {
    const bool decorating = Pirel::menuKindRequest == DressUpSceneType::Renovation;
    return decorating ? RoomDressUpAssetName(index) : DollSetItemAssetName(index);
}

// The count includes element 0, which is not loaded: a count of 3 loads 1 and 2. With 0 or 1 the
// loading ends at once.
void ItemIconCreate::SprLoad(int count) {
    countMax = count;
    sprLoadNum = 0;
    loadNextSprite();
}

// Each load starts the next from its callback, so one runs at a time and `sprLoadNum` is the
// element being fetched.
void ItemIconCreate::loadNextSprite() {
    if (++sprLoadNum >= countMax) {
        ok = true;
        IconSprSetting();
        sprLoadNum = -1;
        return;
    }
    const auto takeSprite = [this](const std::shared_ptr<Bundle>& bundle) {
        const Sprite sprite = bundle ? bundle->load<Sprite>(bundle->name() + std::string(kIconEnding)) : Sprite{};
        // A missing bundle or sprite is passed over and the chain goes on. The list can thus be
        // shorter than the icons, which is why `IconSprSetting` matches by name and not by
        // position.
        if (sprite) sprList.push_back(sprite);
        loadNextSprite();
    };
    owned::load(shownName(sprLoadNum), {this, takeSprite});
}

void ItemIconCreate::IconSprSetting() {
    for (const Sprite& sprite : sprList) {
        // An icon named "hat" takes the sprite "hat_icon". A sprite that fits no icon is ignored.
        const auto icon = std::ranges::find_if(iconList, [&](const Ref<Object>& candidate) {
            return candidate->name + std::string(kIconEnding) == sprite.name();
        });
        if (icon != iconList.end()) (*icon)->child("Icon").get<Image>().sprite = sprite;
    }
}

void ItemIconCreate::update() {
    if (favoriteLoading && !makingNow) beginOutfitStage();
}

void ItemIconCreate::onDestroy() {
    // The icons are children of the pages, so `iconList` needs no pass of its own.
    for (const auto* made : {&iconParentList, &favoriteObjList, &favoriteObjList2}) {
        for (const Ref<Object>& one : *made) {
            if (one) one->destroy();
        }
    }
}

void CanScroll::start() {
    const DressUpSceneType mode = Pirel::menuKindRequest;
    // In the other modes the arrows are not looked up, so `update` must not run.
    if (mode != DressUpSceneType::DressUp && mode != DressUpSceneType::Renovation) return setEnabled(false);
    leftArrow = surroundings(object()).child("leftArrow");
    rightArrow = surroundings(object()).child("rightArrow");
    leftArrow->get<Button>().onClick.add({this, [this] { turnBy(-1); }});
    rightArrow->get<Button>().onClick.add({this, [this] { turnBy(1); }});
}

void CanScroll::update() {
    const auto& pages = object().get<PagedScrollView>();
    // The arrow is hidden where there is no page to turn to. With one page `MaxPage` is 0 and both
    // are hidden.
    leftArrow->setActive(pages.page() > 0);
    rightArrow->setActive(pages.page() < pages.MaxPage);
}

void CanScroll::turnBy(int pages) {
    // The arrows serve the grids of all tabs.
    if (!live()) return;
    auto& view = object().get<PagedScrollView>();
    view.turnTo(view.page() + pages);
}

void buildItemView(Object& view) {
    at::centre(ItemIconCreate::kPageSize).applyTo(view);
    view.add<TouchArea>();
    view.add<Mask>();
    // Without spacing, each page starts at a multiple of the page width, which is what `pageWidth`
    // below counts on.
    Object& content = kit::row(view, "Content", at::midLeft(0, ItemIconCreate::kPageSize), {.spacing = 0});

    auto& pages = view.add<PagedScrollView>();
    pages.content = content;
    pages.pageWidth = ItemIconCreate::kPageSize.x;
    auto& grid = view.add<ItemIconCreate>();
    grid.parentObj = content;
    // `IconCreate` makes its icons and pages from these two, so they are set before it is called.
    grid.iconObj = {"Icon", buildItemIcon};
    grid.parentMaterialObj = {"Page", buildPage};
    view.add<CanScroll>();
}

}  // namespace app
