// The adventure player's stage and interface.

#include "app/frame/kit/kit.h"
#include "app/story/adventure/adv.h"
#include "app/story/sliding_menu.h"
#include "engine/render/camera.h"

namespace app {
namespace {

constexpr float kEdge = 22;

// `AdvChara` looks for the `SpriteRenderer` on its own object, so a slot needs both.
Object& addSlot(Object& stage, std::string name, float x) {
    Object& slot = stage.addChild(std::move(name));
    slot.setLocalPosition({x, 0.2f, 0});
    slot.add<SpriteRenderer>();
    slot.add<AdvChara>();
    return slot;
}

/// A unit of the stage is a hundred pixels, of the pictures and of the screen.
void buildStage(Adv& adv) {
    constexpr float kSideSlot = 2.25f;
    // Created in the scene and not under the root, which `buildAdv` covers with a canvas.
    Object& stage = adv.object().scene().create("Stage");
    Object& eye = stage.addChild("Main Camera");
    eye.setLocalPosition({0, 0, -10});
    auto& camera = eye.add<Camera>();
    // This is half the height of the view, so dividing by 200 gives 100 pixels per unit; the side
    // slots then stand 225 pixels from the middle.
    camera.orthographicSize = kScreenHeight / 200;
    camera.background = kit::kInk;

    adv.BG = stage.addChild("BG");
    adv.BG->add<SpriteRenderer>().sortingOrder = -1;
    adv.CharaLeft = addSlot(stage, "CharaLeft", -kSideSlot);
    adv.CharaCenter = addSlot(stage, "CharaCenter", 0);
    adv.CharaRight = addSlot(stage, "CharaRight", kSideSlot);
}

void buildWindow(Adv& adv) {
    Object& window = kit::group(adv.object(), "Window", at::bottom(kEdge, 280, kEdge));
    Object& card = kit::card(window, "Image", at::fill(), kit::kWhite.withAlpha(0.96f), kit::kDialogRadius);
    adv.charaText = kit::label(card, "Text", at::fill(40, 60, 30, 44), "", kit::kBody.sized(32).left());
    adv.charaText->verticalAlign = VerticalAlign::Top;
    adv.charaText->style.lineSpacing = 1.65f;
    // `Adv::start` finds this as "Image/Cursor" below the window, so the names must stay.
    kit::icon(card, "Cursor", at::bottomRight({18, 8}, Vec2(72)), "arrow_drop_down", kit::kAccent)
        .object()
        .add<Cursor>();

    Object& plate = kit::card(window, "Name", at::topLeft({30, -34}, {290, 68}), kit::kAccentShade, kit::kPill);
    adv.nameText = kit::label(plate, "Text", at::fill(16, 0, 16, 0), "", kit::kBody.bold().in(kit::kWhite));
    // `FadeInEnd` shows or hides the plate as the parent of `nameText`, so the label must stay its
    // direct child.
    plate.setActive(false);
    // Hidden until `LoadData` has the pictures.
    window.setActive(false);
    adv.windowObj = window;
}

void buildLog(Adv& adv) {
    constexpr float kPadding = 30;
    // The log starts `kPadding` below the top, which leaves exactly `kViewHeight` for it to show
    // in.
    Object& panel = kit::group(adv.object(), "LogPanel", at::top(160, ScrollPanel::kViewHeight + kPadding, kEdge));
    kit::addScrim(panel);
    kit::addCard(panel, kit::kWhite, kit::kDialogRadius);
    panel.add<Mask>().cornerRadius = kit::kDialogRadius;
    panel.add<EventTrigger>();
    panel.add<ScrollPanel>();

    // Has no height yet; `ButtonLog` sets it from the text each time the log opens.
    Text& log = kit::label(panel, "Log", at::top(kPadding, 0, 40), "", kit::kBody.sized(28).left());
    log.overflow = Text::Overflow::Wrap;
    log.verticalAlign = VerticalAlign::Top;
    kit::emptyNote(panel, "Empty", "history", "ログはまだありません");
    kit::roundButton(panel, "Close", at::bottomRight({20, 20}, Vec2(kit::kTouch)), "close", {&adv, &Adv::ButtonLog},
                     kit::Style::Primary);
}

void buildMenu(Adv& adv) {
    constexpr float kTop = 28, kSpacing = 10;
    Object& root = adv.object();
    float right = kEdge + kit::kTouch;
    // Places run from right to left in the order of the calls. Counted from the menu button's left
    // edge, Skip starts at 10, the log at 160, auto at 338 and the lamp at 530.
    const auto nextPlace = [&right](float width) {
        const Place place = at::topRight({right + kSpacing, kTop}, {width, kit::kTouch});
        right += kSpacing + width;
        return place;
    };
    const auto pill = [&](std::string name, float width, std::string caption, void (Adv::*press)()) -> Object& {
        const auto style = kit::Style::Secondary;
        Object& made = kit::button(root, name, nextPlace(width), caption, {&adv, press}, style).object();
        made.child("Text").get<Text>().style.size = 28;
        return slideInFromRight(made);
    };

    Object& skip = pill("ButtonSkip", 140, "Skip", &Adv::ButtonSkip);
    // The captions here and below fit the starting state: the log is closed and `_auto` is true.
    Object& log = pill("ButtonLog", 168, "LogOn", &Adv::ButtonLog);
    Object& automatic = pill("ButtonAuto", 182, "AutoOff", &Adv::ButtonAuto);
    // A second way to press auto; `ButtonAuto` dims its "ImageStop" while auto is off.
    Object& lamp = kit::card(root, "Option_Button_auto_Panel", nextPlace(kit::kTouch), kit::kWhite, kit::kPill);
    Object& light = kit::panel(lamp, "ImageStop", at::fill(6), kit::kAccentShade, kit::kPill);
    kit::icon(light, "Icon", at::centre(Vec2(48)), "autorenew", kit::kWhite);
    kit::addButton(lamp, {&adv, &Adv::ButtonAuto});

    const Place corner = at::topRight({kEdge, kTop}, Vec2(kit::kTouch));
    Object& button = kit::card(root, "MenuButton", corner, kit::kWhite, kit::kPill);
    kit::icon(button, "Icon", at::centre(Vec2(48)), "menu");
    auto& menu = button.add<Adv_MenuButtonController>();
    // The lamp does not come from `pill`, so it gets its slide here; closing asks all four for a
    // `ButtonAnimation`.
    menu._buttonOne = slideInFromRight(lamp);
    menu._buttontwo = automatic;
    menu._buttonthree = log;
    menu._buttonfour = skip;
}

}  // namespace

void buildAdv(Object& root) {
    // Added first, because the builders fill its references and bind its methods.
    auto& adv = root.add<Adv>();
    Canvas::cover(root, kit::kOrderPage);
    buildStage(adv);
    buildWindow(adv);
    // `AdvStart` finds this by name and switches it off after the last row.
    kit::addButton(kit::group(root, "TouchPanel"), {&adv, &Adv::TouchAction}, kit::Click::Silent);
    buildLog(adv);
    buildMenu(adv);
}

}  // namespace app
