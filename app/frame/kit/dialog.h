#pragma once

#include "app/frame/kit/controls.h"

// The look of dialogs, for those of the dialog service and for a screen's own pop-ups.
namespace app::kit {

inline constexpr float kDialogWidth = 630;
inline constexpr float kDialogHeadHeight = 96;
/// What the buttons at a dialog's foot take up, with the space around them.
inline constexpr float kDialogFootHeight = 156;

/// Makes `object` a white card in the middle of its parent, over a scrim, with a band for the text "Title" at its top.
void addDialog(Object& object, std::string title, Vec2 size);

/// A dialog of nearly the screen's size in the page's colour, for lists of cards.
void addListDialog(Object& object, std::string title);

/// A hidden dialog that belongs to a screen. It lies over the header and its menu; open it with `popIn`.
Object& dialog(Object& parent, std::string name, std::string title, Vec2 size);

/// The space of a dialog between its band and its buttons.
inline Place dialogBody(float margin = 40) {
    return at::fill(margin, kDialogHeadHeight + 24, margin, kDialogFootHeight);
}

/// The places of a dialog's only button, and of its left and right ones.
inline Place dialogButton() { return at::bottomCentre(40, {320, kTouch}); }
inline Place dialogButtonLeft() { return at::bottomCentre(40, {260, kTouch}).movedBy({-143, 0}); }
inline Place dialogButtonRight() { return at::bottomCentre(40, {260, kTouch}).movedBy({143, 0}); }

/// A cross called "Close" at the right of a dialog's band.
Button& closeButton(Object& dialog, Callback<> onClick = {});

/// Shows `object` and lets it spring from nothing to its full size.
void popIn(Object& object, float delay = 0);

}  // namespace app::kit
