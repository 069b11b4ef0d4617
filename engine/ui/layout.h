#pragma once

#include "engine/core/object.h"

namespace engine {

/// Sizes its object or places its active children, at the end of every step and whenever `arrange` is called.
/// Inner layouts go before outer ones.
class Layout : public Component, public Listed<Layout> {
public:
    Layout();
    virtual void arrange() = 0;
};

enum class Axis { Horizontal, Vertical };

/// Lines the children up from the left or from the top. Across the line, each keeps its own anchors.
class Stack : public Layout {
public:
    Axis axis = Axis::Vertical;
    float spacing = 0;
    /// Before the first child and after the last.
    float paddingStart = 0;
    float paddingEnd = 0;
    /// Where the children lie when they leave room: 0 at the start, 0.5 in the middle, 1 at the end.
    float alignment = 0;
    /// Gives every child an equal share of the length.
    bool shareEqually = false;
    /// Makes the object as long as its children.
    bool fitContent = false;

    void arrange() override;
};

/// Places the children in equal cells, row by row from the top; the columns are centred.
class Grid : public Layout {
public:
    int columns = 1;
    Vec2 cell{100};
    Vec2 spacing{0};
    /// Above the first row and below the last.
    float padding = 0;
    /// Makes the object as high as its rows.
    bool fitContent = false;

    void arrange() override;
};

/// Keeps the object as high as its wrapped `Text`.
class FitTextHeight : public Layout {
public:
    float minHeight = 0;

    void arrange() override;
};

}  // namespace engine
