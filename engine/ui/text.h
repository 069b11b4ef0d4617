#pragma once

#include <string>

#include "engine/ui/canvas.h"

namespace engine {

enum class VerticalAlign { Top, Middle, Bottom };

/// Plain text in a rectangle. There is no markup, so what users wrote can be shown as it is.
class Text : public Graphic {
public:
    /// What becomes of text that is too long for the rectangle.
    enum class Overflow {
        Shrink,    ///< It wraps and gets smaller, down to `minSize`, and only then ends in an ellipsis.
        Ellipsis,  ///< It wraps and ends in an ellipsis.
        Wrap,      ///< It wraps and runs on past the rectangle's height.
        None,      ///< It breaks only at line feeds.
    };

    std::string text;
    /// When `text` is a start of this, the lines break and stand as this whole text's would, and only `text` is
    /// drawn in them; so a line typed out a character at a time never moves what has been typed.
    std::string whole;
    TextStyle style;
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    Overflow overflow = Overflow::Shrink;
    Wrapping wrapping = Wrapping::Chosen;
    float minSize = 22;
    TextEffect effect;

    /// The width of the text when nothing wraps it.
    float preferredWidth() const;
    /// The height of the text when it wraps at the rectangle's width.
    float preferredHeight() const;

    /// The text as it is drawn, and where its top left lies in the object's space.
    const TextLayout& layout() const;
    Vec2 topLeft() const;

    void paint(Painter& painter, const Rect& rect, Color tint) override;

private:
    struct Inputs {
        std::string text;
        std::string whole;
        TextStyle style;
        TextAlign align{};
        Overflow overflow{};
        Wrapping wrapping{};
        Vec2 box{-1};
    };

    mutable Inputs laidOut_;
    mutable TextLayout layout_;
};

}  // namespace engine
