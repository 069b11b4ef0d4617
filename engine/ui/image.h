#pragma once

#include "engine/ui/canvas.h"

namespace engine {

/// A picture, or without one a plain rectangle.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,  ///< Over the whole rectangle; a sprite's border keeps its size.
        Contain,  ///< As large as fits with its aspect kept, placed by the object's pivot.
        Cover,    ///< Fills the rectangle with its aspect kept; the pivot says which part stays.
    };
    /// Where a partly filled image begins; `Radial` goes clockwise from the top.
    enum class Fill { Left, Right, Bottom, Top, Radial };

    Sprite sprite;
    Fit fit = Fit::Stretch;
    /// The image's own colours from top to bottom, which `color` multiplies.
    Gradient shade;
    /// Units to a pixel of the sprite's border.
    float borderScale = 1;
    /// Rounds off the picture's corners.
    float cornerRadius = 0;
    /// Draw nothing rather than a rectangle while there is no sprite.
    bool hideWhenEmpty = false;

    Fill fill = Fill::Left;
    float fillAmount = 1;

    /// Gives the object the sprite's size.
    void setNativeSize() { object().setSize(sprite.size()); }

    void paint(Painter& painter, const Rect& rect, Color tint) override;
};

}  // namespace engine
