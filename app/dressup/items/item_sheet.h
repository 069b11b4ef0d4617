#pragma once

#include "app/frame/kit/kit.h"

// The lower part of the dress-up, closet and decoration screens: a row of tabs over the item grids.
namespace app {

/// A sheet's top edge lies at this share of the height of the panel that it is placed by.
inline constexpr float kSheetShare = 0.556f;
inline constexpr float kItemSheetHeight = kSheetShare * kScreenHeight;

/// Keeps a sheet's top edge at `kSheetShare` of the height of `_form`.
class SheetPlacement : public Component {
public:
    Ref<Object> _form;

protected:
    void place() { object().anchoredPosition.y = kSheetShare * _form->sizeDelta.y; }
    void onEnable() override { place(); }
};

/// Sizes a strip by the number of its children when it starts, and gives `obj` the pages that it then needs.
class SetScrollPage : public Component {
public:
    static constexpr Vec2 kCell{200, 194.5f};

    Ref<PagedScrollView> obj;

private:
    void start() override;
};

/// Adds "Menu", whose pivot is at its top, with a band of that height for tabs, and with "ViewBox", "Panel",
/// "leftArrow" and "rightArrow".
Object& buildItemSheet(Object& canvas, float bandHeight);

struct TabLook {
    std::string_view caption;
    /// The built-in picture of "FontImage", in white; the screen may also set it later.
    std::string_view picture = {};
};

/// Adds a sheet with a strip "Tabs" across its band, and gives the strip. The tabs are "TouchIconMateriar1" and so on.
Object& buildTabbedSheet(Object& canvas, std::span<const TabLook> tabs);

}  // namespace app
