/*
 * Turns a tap on an item icon into a mark and an event. `SelectItem` raises the connecting guard,
 * the screen's mode chooses the pair of events, and `toggle` changes the mark and raises the one
 * that fits. In the closet the guard comes down here again, while for dressing and renovation that
 * is left to the event's handler. `buildItemIcon` makes the children that `mark` looks up by name.
 */
#include "app/dressup/items/icon_tap.h"

#include "app/backend/api/api_connect_manager.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/kit/kit.h"
#include "app/room/scene/pirel.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

constexpr Color kMarked = Color::grey(110 / 255.f, 100 / 255.f);
// Full transparency hides the layer without switching its object off.
constexpr Color kUnmarked = Color::white().withAlpha(0);

}  // namespace

void IconTap::SelectItem() {
    APIConnectManager::Instance().ConnectiongAnimeStart();
    SelectItemSeparate();
}

void IconTap::SelectItemSeparate() {
    switch (Pirel::menuKindRequest) {
        case DressUpSceneType::DressUp: return DollDressUpSelectItem();
        case DressUpSceneType::Closet: return ClosetSelectItem();
        case DressUpSceneType::Renovation: return RoomDollesUpSelectItem();
        case DressUpSceneType::Form: return;
    }
}

void IconTap::DollDressUpSelectItem() {
    // The worn mascot cannot be taken off, just replaced by another. No event is raised here, so
    // no handler would lower the guard.
    if (selectedFlag && iconKind == PartKind::Mascot) return APIConnectManager::Instance().ConnectingAnimeEnd();
    toggle(kDressUpEvents);
}

void IconTap::ClosetSelectItem() {
    toggle(kClosetEvents);
    APIConnectManager::Instance().ConnectingAnimeEnd();
}

void IconTap::toggle(const Events& events) {
    const bool marking = !selectedFlag;
    mark(marking);
    // The mark is changed first, so a handler already sees the new `selectedFlag`.
    DispatchEvent(marking ? events.marked : events.unmarked);
    if (marking) releaseUnusedAssets();
}

void IconTap::mark(bool selected) {
    selectedFlag = selected;
    object().child("GrayOut").get<Image>().color = selected ? kMarked : kUnmarked;
    object().child("Chosen").setActive(selected);
}

void IconTap::ClosetExpansion() {
    PopUpManager::Instance().PopUpChoice("クローゼットの枠を\n４つ拡張しますか？\n\n\n      1000コイン",
                                         "クローゼット拡張", {}, {}, {});
}

void buildItemIcon(Object& icon) {
    constexpr float kCorner = 36;
    at::centre(kItemIconSize).applyTo(icon);
    kit::addCard(icon, kit::kWhite, kCorner);
    kit::panel(icon, "GrayOut", at::fill(), kit::kAccentSoft, kCorner);
    kit::picture(icon, "Icon", at::fill(8));
    kit::label(icon, "Text", at::fill(), "", kit::kHeading.in(kit::kAccentDeep));

    Object& chosen = kit::group(icon, "Chosen");
    kit::addOutline(chosen, kit::kAccent, kCorner);
    Object& tick = kit::panel(chosen, "Tick", at::topRight(Vec2(-6), Vec2(56)), kit::kAccentShade, kit::kPill);
    kit::icon(tick, "Symbol", at::centre(Vec2(42)), "check", kit::kWhite);

    auto& tap = icon.add<IconTap>();
    // Gives the icon its unmarked look. `mark` looks for "GrayOut" and "Chosen", so both must
    // exist by now.
    tap.False();
    kit::addButton(icon, {&tap, &IconTap::SelectItem});
}

}  // namespace app
