/*
 * Builds the controls by dressing an object with panels, labels and icons and adding an engine
 * component such as `Button`, `Toggle` or `Slider` to it. The button makers end in `addButton`,
 * which widens the touch area and joins the click sound and the caller's callback to one signal.
 * Text fields and dropdowns share the box from `fieldBox`, and a dropdown's list is built later,
 * by the function handed to it. `Tabs` keeps the chosen index and recolours its children to match.
 */
#include "app/frame/kit/controls.h"

#include "app/frame/kit/lists.h"

namespace app::kit {
namespace {

constexpr float kPressedScale = 0.97f;
constexpr float kFieldRadius = 22;

Gradient shadeOf(Style style) {
    if (style == Style::Danger) return {Color::hex(0xff7d98), Color::hex(0xf24e70)};
    return style == Style::Primary ? kAccentShade : kWhite;
}

// Adds on each side half of what the shorter side lacks of `kTouch`. An object of 200 by 60 gets
// (kTouch - 60) / 2, so its height with both margins comes to `kTouch`; a longer side would give a
// negative margin, which is cut to 0. The size is read once, here, so place the object first.
void addTouchArea(Object& object) {
    const Vec2 size = object.size();
    const float least = std::min(size.x, size.y);
    // A size of nothing is yet to be set by a layout.
    object.add<TouchArea>().margin = least > 0 ? std::max(0.f, (kTouch - least) / 2) : 0;
}

Object& fieldBox(Object& parent, std::string name, const Place& place) {
    Object& box = panel(parent, std::move(name), place, kWhite, kFieldRadius);
    addOutline(box, kLine, kFieldRadius);
    addTouchArea(box);
    return box;
}

// Fills `canvas` with the open list. The field's world rectangle serves directly as a position
// from the canvas's bottom left corner, so the two must share origin and scale.
void buildDropdownList(Object& canvas, Dropdown& dropdown) {
    constexpr float kPadding = 12;
    constexpr float kMostRows = 6.5f;
    const Rect field = dropdown.object().worldRect();
    const auto& options = dropdown.options();
    // Up to six options show whole. Beyond that the list stops at 6.5 rows, and the half row shows
    // that more follow: ten options take 6.5 * kTouch + 24.
    const float height = std::min<float>(options.size(), kMostRows) * kTouch + 2 * kPadding;
    // Hangs the list 8 below the field. With the field's lower edge at 600 and a height of 400, it
    // reaches from 192 to 592. With the edge at 300 the sum is -108, so `kMargin` is used and the
    // list rises over the field.
    const float bottom = std::max(kMargin, field.min.y - 8 - height);

    Object& box = card(canvas, "List", at::bottomLeft({field.min.x, bottom}, {field.size().x, height}));
    addOutline(box);
    Object& rows =
        scrollColumn(box, "Options", at::fill(0, kPadding, 0, kPadding), {.spacing = 0, .padding = 0, .margin = 16});
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        const bool chosen = i == dropdown.value();
        Object& row =
            panel(rows, fmt::format("Item {}", i), at::inColumn(kTouch), chosen ? kAccentSoft : kWhite, kFieldRadius);
        label(row, "Text", at::fill(20, 0, 20, 0), options[i], chosen ? kBody.left().bold() : kBody.left());
        addButton(row, {&dropdown, [&dropdown, i] { dropdown.choose(i); }});
    }
    // Laid out at once, because the content takes its length from the stack and the scroll below
    // depends on that length.
    rows.get<Stack>().arrange();
    // Rows are `kTouch` high without spacing or padding, so an index times `kTouch` is a row's
    // offset. Option 5 scrolls by 3 * kTouch, which leaves two rows above it.
    scrollViewOf(rows).scrollTo((dropdown.value() - 2) * kTouch);
}

}  // namespace

Button& addButton(Object& object, Callback<> onClick, Click click) {
    addTouchArea(object);
    auto& button = object.add<Button>();
    button.pressedScale = kPressedScale;
    // Added ahead of the caller's callback, so that a sound from the callback comes after the
    // click and can replace it.
    button.onClick.add({&button, [click] { play(click); }});
    button.onClick.add(std::move(onClick));
    return button;
}

Button& button(Object& parent, std::string name, const Place& place, std::string caption, Callback<> onClick,
               Style style, std::string_view symbolName) {
    const bool plain = style == Style::Secondary;
    Object& pill = card(parent, std::move(name), place, shadeOf(style), kPill);
    if (plain) addOutline(pill, kLine, kPill);

    constexpr float kIcon = 40;
    const float iconRoom = symbolName.empty() ? 0 : kIcon + 10;
    Text& text =
        label(pill, "Text", at::fill(16 + iconRoom, 0, 16, 0), std::move(caption), kHeading.in(plain ? kInk : kWhite));
    if (!symbolName.empty()) {
        // Centres icon and caption as one group. The text area's middle lies 25 right of the
        // pill's, as its insets are 66 and 16. A caption 100 wide then spans -25 to 75, and the
        // icon, centred at -55, spans -75 to -35: a gap of 10, and 75 to either side. The width is
        // measured once, so a later caption does not move the icon.
        const Vec2 beforeText(-(text.preferredWidth() + iconRoom - kIcon) / 2, 0);
        icon(pill, "Icon", at::centre(Vec2(kIcon), beforeText), symbolName, plain ? kAccentDeep : kWhite);
    }
    return addButton(pill, std::move(onClick), plain ? Click::Open : Click::Ok);
}

Button& roundButton(Object& parent, std::string name, const Place& place, std::string_view symbolName,
                    Callback<> onClick, Style style) {
    Object& disc = card(parent, std::move(name), place, shadeOf(style), kPill);
    const Color color = style == Style::Secondary ? kAccentDeep : kWhite;
    // A disc of 96 gives 52.8, rounded to 53. The disc's size is read now, so `place` has to
    // settle it.
    icon(disc, "Icon", at::centre(glm::round(disc.size() * 0.55f)), symbolName, color);
    return addButton(disc, std::move(onClick));
}

Button& iconButton(Object& parent, std::string name, const Place& place, std::string_view symbolName,
                   Callback<> onClick, Color color, Click click) {
    Object& object = group(parent, std::move(name), place);
    icon(object, "Icon", at::centre({54, 54}), symbolName, color);
    Button& made = addButton(object, std::move(onClick), click);
    // Must follow `addButton`, which sets `kPressedScale`; the icon of 54 shrinks to about 46
    // under a finger.
    made.pressedScale = 0.85f;
    return made;
}

Button& pictureButton(Object& parent, std::string name, const Place& place, Sprite sprite, Callback<> onClick) {
    return addButton(picture(parent, std::move(name), place, std::move(sprite)).object(), std::move(onClick));
}

Toggle& toggle(Object& parent, std::string name, const Place& place, bool on, Callback<bool> onChange) {
    Object& object = group(parent, std::move(name), place);
    addTouchArea(object);
    // 48 across, which leaves 6 above and below, the same as the inset at the side.
    const Vec2 knob(kToggleSize.y - 12);
    auto& made = object.add<Toggle>();
    // No knob moves: each mark is a whole picture of the toggle with a knob at its own end, and
    // the state decides which mark shows.
    made.offMark = panel(object, "Off", at::centre(kToggleSize), kLine, kPill);
    made.onMark = panel(object, "On", at::centre(kToggleSize), kAccentShade, kPill);
    card(*made.offMark, "Knob", at::midLeft(6, knob), kWhite, kPill);
    card(*made.onMark, "Knob", at::midRight(6, knob), kWhite, kPill);
    // Set before the listeners are added, so that the initial state neither clicks nor reaches
    // `onChange`.
    made.setOn(on);
    made.onChange.add({&made, [] { play(Click::Open); }});
    made.onChange.add(std::move(onChange));
    return made;
}

Slider& slider(Object& parent, std::string name, const Place& place, Callback<float> onChange) {
    constexpr float kKnob = 52;
    Object& object = group(parent, std::move(name), place);
    addTouchArea(object);
    // The track stops half a knob short of either side, so that the knob stays inside the object
    // at both ends. In 400 the track is 348 long, and the knob's centre runs from 26 to 374.
    Object& track = panel(object, "Track", {{0, 0.5f}, {1, 0.5f}, Vec2(0.5f), Vec2(0), {-kKnob, 16}}, kLine, kPill);

    auto& made = object.add<Slider>();
    made.pressedTint = kWhite;
    made.fill = panel(track, "Fill", at::fill(), kAccentShade, kPill);
    made.handle = card(track, "Handle", at::centre(Vec2(kKnob)), kWhite, kPill);
    addOutline(*made.handle, kAccent, kPill);
    made.onChange.add(std::move(onChange));
    return made;
}

InputField& inputField(Object& parent, std::string name, const Place& place, std::string placeholder, int limit) {
    Object& box = fieldBox(parent, std::move(name), place);
    Object& inside = group(box, "TextArea", at::fill(24, 14, 24, 14));
    // Clips the texts to the inset area, so that a long entry does not run over the box's edge.
    inside.add<Mask>();

    auto& field = box.add<InputField>();
    field.pressedTint = Color::grey(0.97f);
    field.characterLimit = limit;
    const Type hint = kBody.left().in(kSecondary.withAlpha(0.75f));
    field.placeholder = label(inside, "Placeholder", at::fill(), std::move(placeholder), hint).object();
    field.setLabel(label(inside, "Text", at::fill(), "", kBody.left()));
    return field;
}

InputField& textArea(Object& parent, std::string name, const Place& place, std::string placeholder, int limit) {
    InputField& field = inputField(parent, std::move(name), place, std::move(placeholder), limit);
    field.multiline = true;
    // Reaches both the placeholder and the typed text, which `inputField` has already made, so
    // that typing starts where the hint stood.
    for (Text* text : field.object().allInChildren<Text>()) text->verticalAlign = VerticalAlign::Top;
    return field;
}

Dropdown& dropdown(Object& parent, std::string name, const Place& place, std::vector<std::string> options) {
    Object& box = fieldBox(parent, std::move(name), place);
    auto& made = box.add<Dropdown>();
    // The 72 on the right keep the caption off the arrow, which takes 20 + 44 = 64.
    made.caption = label(box, "Label", at::fill(24, 0, 72, 0), "", kBody.left());
    icon(box, "Arrow", at::midRight(20, {44, 44}), "expand_more");
    made.buildList = buildDropdownList;
    made.setOptions(std::move(options));
    return made;
}

// Matches tabs by their place among the children, so the bar must hold nothing but tabs, in order,
// each with an `Image` and a child "Text". An index that fits no child is stored and leaves them
// unlit.
void Tabs::select(int index) {
    selected_ = index;
    for (Object* tab : object().children()) {
        const bool lit = tab->siblingIndex() == index;
        setShade(tab->get<Image>(), lit ? kAccentShade : Color::clear());
        setColor(tab->child("Text").get<Text>(), lit ? kWhite : kSecondary);
    }
}

Tabs& tabs(Object& parent, std::string name, const Place& place, const std::vector<std::string>& captions,
           Callback<int> onSelect) {
    constexpr float kInset = 6;
    Object& bar = row(parent, std::move(name), place, {.spacing = 0, .padding = kInset, .shareEqually = true});
    addPanel(bar, kWell, kPill);
    auto& made = bar.add<Tabs>();
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
        // The width of 0 is for the row to fill in by `shareEqually`. Until then `addTouchArea`
        // sees a size of nothing and adds no margin, so neighbouring tabs do not reach into each
        // other.
        Object& tab = panel(bar, fmt::format("Tab{}", i), at::left(0, 0, kInset), kWell, kPill);
        label(tab, "Text", at::fill(8, 0, 8, 0), captions[i], kHeading.sized(28));
        addButton(tab, {&made, [&made, i] {
                            // Selects before it emits, so that a listener already finds the new
                            // index in `selected()`.
                            made.select(i);
                            made.onSelect.emit(i);
                        }});
    }
    made.select(0);
    made.onSelect.add(std::move(onSelect));
    return made;
}

}  // namespace app::kit
