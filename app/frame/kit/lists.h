#pragma once

#include "app/frame/kit/controls.h"

// Things that hold other things, and the rows that commonly go in them.
namespace app::kit {

struct LineOptions {
    float spacing = kGap;
    /// Before the first child and after the last.
    float padding = 0;
    /// Where the children lie when they leave room: 0 at the start, 0.5 in the middle, 1 at the end.
    float alignment = 0;
    bool shareEqually = false;
    /// Makes the line as long as its children.
    bool fitContent = false;
};

/// Lines its children up from the top; place them with `at::inColumn`.
Object& column(Object& parent, std::string name, const Place& place = at::fill(kMargin),
               const LineOptions& options = {});

/// Lines its children up from the left; place them with `at::inRow`.
Object& row(Object& parent, std::string name, const Place& place, const LineOptions& options = {});

/// Places its children in cells, row by row from the top, and makes itself as high as they are.
Object& grid(Object& parent, std::string name, const Place& place, int columns, Vec2 cell, Vec2 spacing = Vec2(kGap));

/// A scroll view with the children "Viewport/Content" and, when upright, "Scrollbar_Vertical". Gives the content,
/// whose length is the caller's to set.
Object& scrollArea(Object& parent, std::string name, const Place& place, Axis axis = Axis::Vertical);

struct ListOptions {
    float spacing = kGap;
    /// Above the first child and below the last.
    float padding = kMargin;
    /// To the left and right of the children.
    float margin = kMargin;
};

/// A scroll area whose content is a column as long as its children. Gives the content.
Object& scrollColumn(Object& parent, std::string name, const Place& place = at::fill(),
                     const ListOptions& options = {});

/// The scroll view that moves a content given by one of the two above.
ScrollView& scrollViewOf(const Object& content);

inline constexpr float kListRowHeight = 144;

/// Makes `row` a card for a column with the children "Icon" (a picture), "Title" and "Detail". The texts leave
/// `trailing` free on the right; with none, a chevron "Arrow" stands there.
void addListRow(Object& row, float trailing = 0);

/// Makes a tap anywhere on `row` tick and untick a circle, "Check", at its right.
Toggle& addCheck(Object& row, Callback<bool> onChange = {});

/// A low card for a column that leads somewhere: a Material icon, a caption "Text" and a chevron.
Button& menuRow(Object& parent, std::string name, std::string_view symbolName, std::string caption, Callback<> onClick);

/// A tall card for a column that leads somewhere: a built-in picture over a caption "Text" and a chevron.
Button& banner(Object& parent, std::string name, std::string caption, std::string_view resourcePath, Callback<> onClick,
               float height = 340);

/// A small heading with a mark in the accent.
Text& sectionTitle(Object& parent, std::string text, const Place& place = at::inColumn(48));

/// What a list shows while it has nothing to list: a large Material icon over a line, in the middle of `parent`.
Object& emptyNote(Object& parent, std::string name, std::string_view symbolName, std::string text);

}  // namespace app::kit
