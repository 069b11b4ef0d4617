/*
 * Builds the form screen on one host object and keeps its texts up to date. The host carries the
 * controller and the mascot loader, and the buttons, tabs and touch panel get references to it.
 * The order of building counts: the lock button is stored in the controller before the tabs copy
 * it from there. After that `FormSummary` reads the controller and the loader's records on each
 * late update and writes the texts by their paths, so the names given to the objects here must
 * match those paths.
 */
#include "app/dressup/form/form_canvas.h"

#include "app/dressup/doll/doll_dress_up.h"
#include "app/dressup/doll/stage.h"
#include "app/dressup/form/form_controls.h"
#include "app/frame/components/switches.h"
#include "app/frame/state/status_keeper.h"
#include "app/room/mascot/mascot_data_load.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

constexpr float kSheetHeight = 540;
constexpr Vec2 kActionSize{335, 190};

/// Keeps the sheet's texts in step with the shown mascot, and the counter with the user's coins.
class FormSummary : public Component {
    void lateUpdate() override {
        // The coins come before the early return below, so the counter is right even while no
        // mascot's state is known.
        write("TouchPanel/Coin/Value", std::to_string(StatusKeeper::Coin));
        // This component lies on "Canvas", whose parent is the host with the controller and the
        // loader.
        const Object& form = *object().parent();
        const auto& controller = form.get<DollDressUp_Form_MainController>();
        const std::optional<int> index = controller.shownIndex();
        const std::optional<bool> fixed = controller.isFixed(index);
        const auto& records = form.get<MascotDataLoad>().characters.charas;
        // A value in `fixed` means that `index` has one too and lies within the status list, so
        // `*index` may be read from here on. The loader's records are a list of their own and need
        // their own test. Until both know the mascot, the texts stay as they are.
        if (!fixed || *index >= std::ssize(records)) return;

        write("Menu/Name", controller.roomstates.status[*index].name);
        write("Menu/State/Text", *fixed ? "固定中" : "へんか中");
        write("Menu/Hint", *fixed ? "いまのフォルムのまま、かわりません。" : "フォルムは毎日すこしずつかわります。");
        // The state names what is, the button what a tap would do, so they are opposites: a fixed
        // mascot shows "固定中" beside a button that offers to release it.
        write("Menu/CharaFixed/Text", *fixed ? "固定を解除" : "固定する");
        write("Menu/Height/Value", percent(records[*index].scaley));
        write("Menu/Width/Value", percent(records[*index].scalex));
    }

    // Rounds to whole percent: a scale of 1.2 gives "120%".
    static std::string percent(float scale) { return fmt::format("{:.0f}%", scale * 100); }
    void write(std::string_view path, std::string text) { object().child(path).get<Text>().text = std::move(text); }
};

void addTabs(DollDressUp_Form_MainController& controller, Object& panel) {
    Object& tabs = kit::group(panel, "Tabs");
    // Both buttons are made before either is wired, because each one's `GrayOutButton` needs the
    // other.
    Button* const buttons[] = {&stage::addDollTab(tabs, 0), &stage::addDollTab(tabs, 1)};
    for (const int index : {0, 1}) {
        Button& button = *buttons[index];
        auto& tab = button.object().add<DollDressUp_Form_Tab>();
        // `TouchTab` appends this number to "drovinka" to get the mascot's tag, so it counts from
        // 0 like the index.
        tab._mascotNo = std::to_string(index);
        tab._form = controller.object();
        tab._tabs = tabs;
        tab._panel = panel;
        tab._maincontroller = controller;
        tab._charafixed = controller._charafixed;
        auto& light = button.object().add<GrayOutButton>();
        light.anotherTab = buttons[1 - index]->object();

        button.onClick.add({&tab, &DollDressUp_Form_Tab::TouchTab});
        // Takes the index from the tab itself, so the lock's picture does not depend on whether
        // `TouchTab` has changed the shown mascot yet.
        button.onClick.add({&tab, [&tab, index] { tab.initMascotHenkaButton(index); }});
        button.onClick.add({&light, &GrayOutButton::Button});
        const bool exists = index < std::ssize(DollDressUp::items.charas);
        // The first mascot is shown from the start, so its tab cannot be tapped until `TouchTab`
        // has switched to another. A tab without a doll stays disabled.
        button.interactable = exists && index != 0;
        // The tab of the shown mascot is disabled too; a white tint keeps its face from looking
        // dimmed. A tab without a doll keeps the usual tint.
        if (exists) button.disabledTint = Color::white();
    }
    // Gives the tabs the look that a tap on the first would give, once both know their partner.
    buttons[0]->object().get<GrayOutButton>().Button();
}

// The value starts empty; `FormSummary` finds it as "Menu/Height/Value" or "Menu/Width/Value".
void addMeasure(Object& sheet, std::string name, const Place& place, std::string_view symbolName, std::string caption) {
    Object& well = kit::panel(sheet, std::move(name), place, kit::kAccentSoft);
    kit::icon(well, "Icon", at::midLeft(kit::kGap, Vec2(48)), symbolName);
    kit::label(well, "Caption", at::left(78, 120), std::move(caption), kit::kBody.sized(28).left());
    kit::label(well, "Value", at::right(24, 130), "", kit::kTitle.right());
}

// The price shown is the same constant that the question before a purchase names, so the two
// cannot differ.
Button& addAction(Object& sheet, std::string name, const Place& place, std::string caption, std::string_view picture) {
    Object& card = kit::card(sheet, std::move(name), place.pivoted(Vec2(0.5f)));
    kit::picture(card, "Icon", at::midLeft(kit::kGap, Vec2(108)), picture);
    kit::label(card, "Text", at::topLeft({142, 40}, {185, 50}), std::move(caption), kit::kHeading.left());
    kit::picture(card, "Coin", at::topLeft({142, 102}, Vec2(44)), "Kit/coin");
    kit::label(card, "Price", at::topLeft({194, 102}, {120, 44}), std::to_string(common::kFormPrice),
               kit::kBody.bold().left());
    return kit::addButton(card);
}

void addActions(DollDressUp_Form_MainController& controller, Object& sheet) {
    const Vec2 inset(kit::kMargin, 44);
    Button& lock = addAction(sheet, "CharaFixed", at::bottomLeft(inset, kActionSize), "固定", "DollDressUp/lock");
    // `ImageChange` picks by position: 0 is the picture for locking, 1 the one for unlocking.
    lock.object().add<ImageChange>().sprites = {resource<Sprite>("DollDressUp/lock"),
                                                resource<Sprite>("DollDressUp/unlock")};
    auto& fixing = lock.object().add<DollDressUp_Form_CharaFixed>();
    fixing._form = controller.object();
    lock.onClick.add({&fixing, &DollDressUp_Form_CharaFixed::PushButton});
    // `showLockOf` follows this reference without a test, so it must be set before the server's
    // first answer arrives.
    controller._charafixed = lock.object();

    Button& reset =
        addAction(sheet, "InitCharaForm", at::bottomRight(inset, kActionSize), "初期化する", "DollDressUp/reset");
    auto& resetting = reset.object().add<DollDressUp_Form_InitCharaForm>();
    resetting._form = controller.object();
    reset.onClick.add({&resetting, &DollDressUp_Form_InitCharaForm::TouchButton});
}

Object& addSheet(Object& canvas) {
    Object& sheet = kit::group(canvas, "Menu", at::bottom(0, kSheetHeight).pivoted({0.5f, 1}));
    // The menu's `_form` is this empty group and not the host. It is the sheet's height divided by
    // `kSheetShare`.
    sheet.add<DollDressUp_Form_Menu>()._form = kit::group(canvas, "Reach", at::bottom(0, kSheetHeight / kSheetShare));
    kit::card(sheet, "Ground", at::fill(0, -kit::kDialogRadius, 0, -kit::kDialogRadius), kit::kPage,
              kit::kDialogRadius);

    kit::label(sheet, "Name", at::top(0, 64, 44, 240), "", kit::kTitle.left());
    // This text stands until the server has told of the shown mascot.
    kit::chip(sheet, "State", at::topRight({kit::kMargin, 6}, {170, 52}), "確認中");
    kit::label(sheet, "Hint", at::top(76, 48, 44), "", kit::kBody.sized(28).in(kit::kSecondary).left());
    const Vec2 inset(kit::kMargin, 156);
    const Vec2 size(kActionSize.x, 116);
    addMeasure(sheet, "Height", at::topLeft(inset, size), "height", "たかさ");
    addMeasure(sheet, "Width", at::topRight(inset, size), "settings_ethernet", "はば");
    return sheet;
}

}  // namespace

void buildFormMascot(Object& root) {
    rig::buildRoot(root);
    root.add<DollDressUp_Form_drovinka>();
}

void buildFormCanvas(Object& host) {
    auto& controller = host.add<DollDressUp_Form_MainController>();
    host.add<MascotDataLoad>()._resouce = kFormMascotTemplate;
    // `DollDressUp_Form_drovinka` stands each mascot on this same `kPlace`. If one of the two
    // moved alone, the mascot would leave the podium in the picture.
    stage::addCamera(host, "FormSubCamera", DollDressUp_Form_drovinka::kPlace, kSheetHeight);

    Object& panel = stage::build(host, "FORM", {&DollDressUp::of(host), &DollDressUp::BackSceneButton}, kSheetHeight);
    panel.add<DollDressUp_Form_TouchPanel>()._form = host;
    kit::counter(panel, "Coin", at::topRight(Vec2(24), {200, 68}), "Kit/coin");

    Object& canvas = host.child("Canvas");
    // `addSheet` runs first as an argument, then `addActions` sets `_charafixed`, which `addTabs`
    // copies below.
    addActions(controller, addSheet(canvas));
    addTabs(controller, panel);
    canvas.add<FormSummary>();
}

}  // namespace app
