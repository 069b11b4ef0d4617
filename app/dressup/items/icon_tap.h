#pragma once

#include "app/dressup/items/owned_items.h"
#include "app/frame/events/event_dispatcher.h"

namespace app {

/// One icon of an item grid. A tap marks or unmarks it and raises the event of the screen's mode.
class IconTap : public EventDispatcher {
public:
    struct Events {
        std::string_view marked, unmarked;
    };
    static constexpr Events kDressUpEvents{"equip", "unpack"};
    static constexpr Events kClosetEvents{"equip2", "unpack2"};
    static constexpr Events kRoomEvents{"equip3", "unpack3"};

    bool selectedFlag = false;
    PartKind iconKind = PartKind::Mascot;
    int num = 0;
    /// The index of its element in the grid's list.
    int MyNumber = 0;

    /// Shows the connecting guard, which whoever handles the event lowers.
    void SelectItem();
    void Active() { mark(true); }
    void False() { mark(false); }

    /// Only asks; neither answer does anything.
    void ClosetExpansion();

private:
    void SelectItemSeparate();
    void DollDressUpSelectItem();
    void ClosetSelectItem();
    void RoomDollesUpSelectItem() { toggle(kRoomEvents); }
    void toggle(const Events& events);
    void mark(bool selected);
};

/// The template of an icon, with the children "Icon", "Text" and "GrayOut".
void buildItemIcon(Object& icon);

inline constexpr Vec2 kItemIconSize{164, 180};

}  // namespace app
