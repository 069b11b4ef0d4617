/*
 * Lays text out for its rectangle and paints it. `layout` does the work and keeps its result until
 * an input differs, so measuring, placing and painting share one layout. It tries smaller sizes
 * when shrinking is asked for, and cuts a partly typed text out of the layout of the whole.
 */
#include "engine/ui/text.h"

#include <algorithm>

namespace engine {
namespace {

// Rectangles are often sized from a measured text, and rounding must not then make it wrap.
constexpr float kSlack = 0.01f;

int linesThatFit(const TextStyle& style, float height) {
    // The space above the first line and below the last may stick out.
    const float lineHeight = style.size * style.lineSpacing;
    // The first line needs only the font size, and each further one a line height: at size 20 and
    // spacing 1.5, a height of 50 holds (50 + 30 - 20) / 30 = 2 lines.
    return std::max(1, static_cast<int>((height + kSlack + lineHeight - style.size) / lineHeight));
}

/// Keeps of `layout` the glyphs of its text's first `length` bytes, in the lines and places they have; the box stays.
void keepStart(TextLayout& layout, size_t length) {
    const auto shown = std::ranges::find_if(layout.glyphs, [&](const auto& glyph) { return glyph.offset >= length; });
    if (shown == layout.glyphs.end()) return;
    layout.glyphs.erase(shown, layout.glyphs.end());
    // A line that starts exactly at `length` stays, without glyphs and with a width of 0.
    std::erase_if(layout.lines, [&](const auto& line) { return line.firstByte > length; });
    TextLayout::Line& last = layout.lines.back();
    last.endGlyph = layout.glyphs.size();
    last.endByte = std::min<uint32_t>(last.endByte, length);
    last.width = last.endGlyph > last.firstGlyph ? layout.glyphs.back().x + layout.glyphs.back().advance - last.x : 0;
    layout.truncated = false;
}

}  // namespace

float Text::preferredWidth() const { return layoutText(text, style).size.x; }

float Text::preferredHeight() const {
    if (overflow == Overflow::Wrap || overflow == Overflow::None) return layout().size.y;
    return layoutText(text, style, object().size().x + kSlack, TextAlign::Left, 0, wrapping).size.y;
}

const TextLayout& Text::layout() const {
    const Vec2 box = object().size();
    // Every field that affects the layout must be compared here and stored below, or a change to
    // it would go on showing the old layout.
    if (laidOut_.box == box && laidOut_.text == text && laidOut_.whole == whole && laidOut_.style == style &&
        laidOut_.align == align && laidOut_.overflow == overflow && laidOut_.wrapping == wrapping) {
        return layout_;
    }
    laidOut_ = {text, whole, style, align, overflow, wrapping, box};
    const bool typed = whole.size() > text.size() && whole.starts_with(text);
    const std::string& laid = typed ? whole : text;

    const float width = overflow == Overflow::None ? kUnlimitedWidth : box.x + kSlack;
    const bool bounded = overflow == Overflow::Shrink || overflow == Overflow::Ellipsis;
    // From size 27 with a `minSize` of 22, this tries 27, 25, 23 and 22.
    for (TextStyle tried = style;; tried.size = std::max(minSize, tried.size - 2)) {
        layout_ = layoutText(laid, tried, width, align, bounded ? linesThatFit(tried, box.y) : 0, wrapping);
        if (!layout_.truncated || overflow != Overflow::Shrink || tried.size <= minSize) break;
    }
    if (typed) keepStart(layout_, text.size());
    return layout_;
}

Vec2 Text::topLeft() const {
    const Rect rect = object().rect();
    const Vec2 spare = rect.size() - layout().size;
    // With 20 units to spare, Middle lowers the text by 10 and Bottom by 20.
    return {rect.min.x + spare.x * static_cast<int>(align) / 2,
            rect.max.y - spare.y * static_cast<int>(verticalAlign) / 2};
}

void Text::paint(Painter& painter, const Rect& rect, Color tint) {
    const bool bounded = overflow == Overflow::Shrink || overflow == Overflow::Ellipsis;
    // Only the bounded kinds are skipped when out of sight, as the others may run far outside the
    // rectangle.
    if (text.empty() || (bounded && !painter.visible(rect.grown(style.size)))) return;
    painter.text(layout(), topLeft(), tint, effect);
}

}  // namespace engine
