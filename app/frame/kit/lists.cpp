/*
 * Builds lines, grids and scroll areas, and the rows and cards that go in them. `column`, `row`
 * and `scrollColumn` pass their options to `addStack`, which puts a `Stack` on the object that
 * holds the children. The scroll functions give back the inner content rather than the area, and
 * `scrollViewOf` climbs from there to the view. The cards that lead somewhere finish with
 * `addButton`, so a tap anywhere on them counts.
 */
#include "app/frame/kit/lists.h"

namespace app::kit {
namespace {

Object& addStack(Object& object, Axis axis, const LineOptions& options) {
    auto& stack = object.add<Stack>();
    stack.axis = axis;
    stack.spacing = options.spacing;
    stack.paddingStart = stack.paddingEnd = options.padding;
    stack.alignment = options.alignment;
    stack.shareEqually = options.shareEqually;
    stack.fitContent = options.fitContent;
    return object;
}

void chevron(Object& parent) { icon(parent, "Arrow", at::midRight(20, {48, 48}), "chevron_right", kSecondary); }

}  // namespace

Object& column(Object& parent, std::string name, const Place& place, const LineOptions& options) {
    return addStack(group(parent, std::move(name), place), Axis::Vertical, options);
}

Object& row(Object& parent, std::string name, const Place& place, const LineOptions& options) {
    return addStack(group(parent, std::move(name), place), Axis::Horizontal, options);
}

Object& grid(Object& parent, std::string name, const Place& place, int columns, Vec2 cell, Vec2 spacing) {
    auto& layout = group(parent, std::move(name), place).add<Grid>();
    layout.columns = columns;
    layout.cell = cell;
    layout.spacing = spacing;
    layout.fitContent = true;
    return layout.object();
}

Object& scrollArea(Object& parent, std::string name, const Place& place, Axis axis) {
    Object& area = group(parent, std::move(name), place);
    // Gives the area itself a surface to touch, so that a drag may also begin between the
    // children.
    area.add<TouchArea>();
    Object& viewport = group(area, "Viewport");
    viewport.add<Mask>();

    auto& view = area.add<ScrollView>();
    view.axis = axis;
    // Starts with no length, its pivot on the top or left edge, so that it grows away from that
    // edge as its length is set.
    view.content = group(viewport, "Content", axis == Axis::Vertical ? at::top(0, 0) : at::left(0, 0));
    if (axis == Axis::Vertical) {
        auto& bar = group(area, "Scrollbar_Vertical", at::right(7, 8, 16)).add<Scrollbar>();
        bar.handle = panel(bar.object(), "Handle", at::fill(), kSecondary.withAlpha(0.4f), kPill);
        // Makes the thin handle easier to grip: 8 wide, with 8 more on each side, gives 24.
        bar.handle->add<TouchArea>().margin = 8;
        view.setScrollbar(bar);
    }
    return *view.content;
}

Object& scrollColumn(Object& parent, std::string name, const Place& place, const ListOptions& options) {
    Object& content = scrollArea(parent, std::move(name), place);
    // The content is anchored to both sides with its pivot in the middle, so a margin of 16 makes
    // it 32 narrower, 16 on each side.
    content.sizeDelta.x = -2 * options.margin;
    return addStack(content, Axis::Vertical,
                    {.spacing = options.spacing, .padding = options.padding, .fitContent = true});
}

// Relies on the nesting that `scrollArea` makes, area over "Viewport" over "Content"; give it the
// content itself, not one of its children.
ScrollView& scrollViewOf(const Object& content) { return content.parent()->parent()->get<ScrollView>(); }

void addListRow(Object& row, float trailing) {
    at::inColumn(kListRowHeight).applyTo(row);
    addCard(row);
    picture(row, "Icon", at::midLeft(22, {104, 104}));
    // 76 is the chevron's 20 + 48 and a gap of 8. On the left, 148 is the icon's 22 + 104 and
    // another 22.
    const float right = trailing > 0 ? trailing : 76;
    label(row, "Title", at::top(24, 48, 148, right), "", kHeading.left());
    label(row, "Detail", at::top(76, 44, 148, right), "", kSmall.sized(26).left());
    if (trailing <= 0) chevron(row);
}

// The `Toggle` sits on the row and the circle only holds its marks. The circle takes the place of
// the chevron from `addListRow`, so give such a row a `trailing` above 0; 76 just covers the
// circle.
Toggle& addCheck(Object& row, Callback<bool> onChange) {
    Object& circle = group(row, "Check", at::midRight(20, {56, 56}));
    row.add<TouchArea>();
    auto& check = row.add<Toggle>();
    check.offMark = icon(circle, "Off", at::fill(), "radio_button_unchecked", kLine).object();
    check.onMark = icon(circle, "On", at::fill(), "check_circle", kAccent).object();
    // Comes before the listeners, so that this first setting makes no sound and calls nobody.
    check.setOn(false);
    check.onChange.add({&check, [] { play(Click::Open); }});
    check.onChange.add(std::move(onChange));
    return check;
}

Button& menuRow(Object& parent, std::string name, std::string_view symbolName, std::string caption,
                Callback<> onClick) {
    Object& made = card(parent, std::move(name), at::inColumn(104));
    icon(panel(made, "Disc", at::midLeft(20, {68, 68}), kAccentSoft, kPill), "Icon", at::centre({40, 40}), symbolName);
    label(made, "Text", at::fill(108, 0, 76, 0), std::move(caption), kBody.bold().left());
    chevron(made);
    return addButton(made, std::move(onClick));
}

Button& banner(Object& parent, std::string name, std::string caption, std::string_view resourcePath, Callback<> onClick,
               float height) {
    constexpr float kStrip = 92;
    Object& made = card(parent, std::move(name), at::inColumn(height));
    // Ends where the caption strip begins: at a height of 340 the picture is 340 - 12 - 92 = 236
    // high.
    Image& image = picture(made, "Picture", at::fill(12, 12, 12, kStrip), resourcePath);
    image.fit = Image::Fit::Cover;
    image.cornerRadius = kRadius - 8;
    Object& strip = group(made, "Caption", at::bottom(0, kStrip));
    label(strip, "Text", at::fill(kMargin, 0, 76, 0), std::move(caption), kHeading.sized(34).left());
    chevron(strip);
    return addButton(made, std::move(onClick), Click::MoveScene);
}

Text& sectionTitle(Object& parent, std::string text, const Place& place) {
    Object& line = group(parent, "Section", place);
    panel(line, "Mark", at::midLeft(4, {10, 30}), kAccentShade, kPill);
    return label(line, "Text", at::fill(28, 0, 0, 0), std::move(text), kHeading.sized(28).left());
}

Object& emptyNote(Object& parent, std::string name, std::string_view symbolName, std::string text) {
    // Of the 300 in height the disc takes 180 from the top and the text 100 at the bottom, which
    // leaves 20 between them.
    Object& note = group(parent, std::move(name), at::centre({560, 300}));
    icon(panel(note, "Disc", at::topCentre(0, {180, 180}), kAccentSoft, kPill), "Icon", at::centre({100, 100}),
         symbolName, kAccent);
    label(note, "Text", at::bottom(0, 100), std::move(text), kBody.in(kSecondary));
    return note;
}

}  // namespace app::kit
