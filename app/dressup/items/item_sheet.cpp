#include "app/dressup/items/item_sheet.h"

#include "app/dressup/items/touch_icon_process.h"

namespace app {
namespace {

/// The grids are drawn smaller than they are laid out, which leaves room for the arrows and for what is being dressed.
constexpr float kGridScale = 0.69f;
constexpr float kTabCorner = 24;

/// Keeps what is on a tab readable, whichever way the tab is lit.
class TabInk : public Component {
    void lateUpdate() override {
        const Color ink = object().get<Image>().color.a == 1 ? kit::kAccentDeep : kit::kWhite;
        auto& picture = object().child("FontImage").get<Image>();
        if (picture.color == ink) return;
        picture.color = ink;
        kit::tintIfAccent(picture, ink);
        kit::setColor(object().child("Text").get<Text>(), ink);
    }
};

void addArrow(Object& sheet, std::string name, const Place& place, std::string_view symbolName) {
    kit::roundButton(sheet, std::move(name), place, symbolName, {}, kit::Style::Primary).object().setActive(false);
}

/// `unit` is the length in the strip that comes out as one pixel of the screen.
void addTab(Object& strip, const TabLook& look, float unit) {
    const std::string name = fmt::format("TouchIconMateriar{}", strip.childCount() + 1);
    const Place place{{0, 0}, {0, 1}, {0, 0}, {0, -kTabCorner * unit}, {0, (kTabCorner - 12) * unit}};
    Object& tab = kit::panel(strip, name, place, kit::kWhite, kTabCorner * unit);
    const Place symbol = at::centre(Vec2(60 * unit), {0, 28 * unit});
    if (look.picture.empty()) {
        kit::picture(tab, "FontImage", symbol);
    } else {
        kit::picture(tab, "FontImage", symbol, look.picture);
    }
    kit::label(tab, "Text", at::centre(Vec2(140, 32) * unit, {0, -20 * unit}), std::string(look.caption),
               kit::kBody.sized(22 * unit).bold().in(kit::kWhite));
    tab.add<TabInk>();
    kit::addButton(tab, {&tab.add<TouchIconProcess>(), &TouchIconProcess::ButtonPush}).pressedScale = 1;
    lightTab(tab, strip.childCount() == 1);
}

}  // namespace

void SetScrollPage::start() {
    object().sizeDelta = {kCell.x * object().childCount(), kCell.y};
    const float shownWidth = std::round(object().sizeDelta.x * object().localScale.x);
    obj->MaxPage = std::max(static_cast<int>(std::ceil(shownWidth / obj->pageWidth)) - 1, 0);
}

Object& buildItemSheet(Object& canvas, float bandHeight) {
    Object& sheet = kit::group(canvas, "Menu", at::bottom(0, kItemSheetHeight).pivoted({0.5f, 1}));
    sheet.add<TouchArea>();
    kit::panel(sheet, "Band", at::top(0, bandHeight), kit::kAccentShade, 0);
    const Place below = at::fill(0, bandHeight, 0, 0);
    kit::panel(sheet, "Ground", below, {kit::kWhite, kit::kPage}, 0).add<TouchArea>();
    kit::group(sheet, "ViewBox", below).localScale = Vec3(kGridScale);

    const Vec2 lowered(0, -bandHeight / 2);
    addArrow(sheet, "leftArrow", at::midLeft(kit::kGap, Vec2(80)).movedBy(lowered), "chevron_left");
    addArrow(sheet, "rightArrow", at::midRight(kit::kGap, Vec2(80)).movedBy(lowered), "chevron_right");

    // Over the header too: nothing is to be saved while it is half put on.
    Object& panel = kit::canvas(sheet, "Panel", kit::kOrderPanel);
    panel.add<TouchArea>();
    panel.setActive(false);
    return sheet;
}

Object& buildTabbedSheet(Object& canvas, std::span<const TabLook> tabs) {
    const float scale = kScreenWidth / (SetScrollPage::kCell.x * tabs.size());
    Object& sheet = buildItemSheet(canvas, SetScrollPage::kCell.y * scale);
    Object& strip = kit::row(sheet, "Tabs", at::topLeft({0, 0}, SetScrollPage::kCell),
                             {.spacing = 5 / scale, .padding = 5 / scale, .shareEqually = true});
    strip.localScale = Vec3(scale);
    // The ground hides the tabs' lower corners.
    strip.setSiblingIndex(sheet.child("Ground").siblingIndex());
    for (const TabLook& look : tabs) addTab(strip, look, 1 / scale);

    auto& pages = strip.add<PagedScrollView>();
    pages.content = strip;
    strip.add<SetScrollPage>().obj = pages;
    return strip;
}

}  // namespace app
