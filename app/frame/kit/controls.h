#pragma once

#include "app/frame/kit/surfaces.h"

// Things to touch. Each shows that it is pressed or disabled, and clicks; a sound that its callback plays takes the
// click's place.
namespace app::kit {

enum class Style {
    Primary,    ///< In the accent: the way on.
    Secondary,  ///< White with an outline.
    Danger,     ///< Red: something is lost.
};

enum class Click { Open, Ok, No, Back, MoveScene, Silent };

void play(Click click);

/// Makes all of `object` a button. It adds nothing to look at.
Button& addButton(Object& object, Callback<> onClick = {}, Click click = Click::Open);

/// A pill with a caption, "Text", and a Material icon before it if one is named.
Button& button(Object& parent, std::string name, const Place& place, std::string caption, Callback<> onClick = {},
               Style style = Style::Primary, std::string_view symbolName = {});

/// A disc with a Material icon, "Icon"; white unless it is to stand out.
Button& roundButton(Object& parent, std::string name, const Place& place, std::string_view symbolName,
                    Callback<> onClick = {}, Style style = Style::Secondary);

/// A Material icon alone, for bars.
Button& iconButton(Object& parent, std::string name, const Place& place, std::string_view symbolName,
                   Callback<> onClick = {}, Color color = kWhite, Click click = Click::Open);

/// A picture that is a button; the `Image` is on the button's own object.
Button& pictureButton(Object& parent, std::string name, const Place& place, Sprite sprite, Callback<> onClick = {});

inline constexpr Vec2 kToggleSize{104, 60};

Toggle& toggle(Object& parent, std::string name, const Place& place, bool on, Callback<bool> onChange = {});

/// From 0 to 1 unless its range is set. Its knob is called "Handle".
Slider& slider(Object& parent, std::string name, const Place& place, Callback<float> onChange = {});

/// `limit` counts UTF-16 units; 0 is none.
InputField& inputField(Object& parent, std::string name, const Place& place, std::string placeholder, int limit = 0);
InputField& textArea(Object& parent, std::string name, const Place& place, std::string placeholder, int limit = 0);

/// Its caption is called "Label".
Dropdown& dropdown(Object& parent, std::string name, const Place& place, std::vector<std::string> options = {});

/// A row of buttons of which one is lit: its children "Tab0", "Tab1" and so on.
class Tabs : public Component {
public:
    /// Raised by a tap on a tab, also on the one that is lit, but not by `select`.
    Signal<int> onSelect;

    int selected() const { return selected_; }
    void select(int index);

private:
    int selected_ = 0;
};

Tabs& tabs(Object& parent, std::string name, const Place& place, const std::vector<std::string>& captions,
           Callback<int> onSelect = {});

}  // namespace app::kit
