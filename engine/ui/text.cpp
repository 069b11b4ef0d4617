#include "engine/ui/text.h"

namespace engine {
namespace {

// Rectangles are often sized from a measured text, and rounding must not then make it wrap.
constexpr float kSlack = 0.01f;

int linesThatFit(const TextStyle& style, float height) {
    // The space above the first line and below the last may stick out.
    const float lineHeight = style.size * style.lineSpacing;
    return std::max(1, static_cast<int>((height + kSlack + lineHeight - style.size) / lineHeight));
}

}  // namespace

float Text::preferredWidth() const { return layoutText(text, style).size.x; }

float Text::preferredHeight() const {
    if (overflow == Overflow::Wrap || overflow == Overflow::None) return layout().size.y;
    return layoutText(text, style, object().size().x + kSlack, TextAlign::Left, 0, wrapping).size.y;
}

const TextLayout& Text::layout() const {
    const Vec2 box = object().size();
    if (laidOut_.box == box && laidOut_.text == text && laidOut_.style == style && laidOut_.align == align &&
        laidOut_.overflow == overflow && laidOut_.wrapping == wrapping) {
        return layout_;
    }
    laidOut_ = {text, style, align, overflow, wrapping, box};

    const float width = overflow == Overflow::None ? kUnlimitedWidth : box.x + kSlack;
    const bool bounded = overflow == Overflow::Shrink || overflow == Overflow::Ellipsis;
    for (TextStyle tried = style;; tried.size = std::max(minSize, tried.size - 2)) {
        layout_ = layoutText(text, tried, width, align, bounded ? linesThatFit(tried, box.y) : 0, wrapping);
        if (!layout_.truncated || overflow != Overflow::Shrink || tried.size <= minSize) return layout_;
    }
}

Vec2 Text::topLeft() const {
    const Rect rect = object().rect();
    const Vec2 spare = rect.size() - layout().size;
    return {rect.min.x + spare.x * static_cast<int>(align) / 2,
            rect.max.y - spare.y * static_cast<int>(verticalAlign) / 2};
}

void Text::paint(Painter& painter, const Rect& rect, Color tint) {
    const bool bounded = overflow == Overflow::Shrink || overflow == Overflow::Ellipsis;
    if (text.empty() || (bounded && !painter.visible(rect.grown(style.size)))) return;
    painter.text(layout(), topLeft(), tint, effect);
}

}  // namespace engine
