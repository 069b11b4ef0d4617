#pragma once

#include <glm/glm.hpp>

#include <string>
#include <variant>

namespace platform {

/// A finger or the mouse. The position is in screen units from the lower left, and may lie outside the screen.
struct PointerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind = Kind::Down;
    int id = 0;
    glm::vec2 position{0};
};

/// Notches of the wheel, turned with the mouse at `position`; y is positive away from the user.
struct WheelEvent {
    glm::vec2 notches{0};
    glm::vec2 position{0};
};

enum class Key { Tab, Enter, Escape, Backspace, Delete, Left, Right, Up, Down, Home, End, Paste };

/// A key going down or repeating.
struct KeyEvent {
    Key key = Key::Enter;
};

/// Finished text, typed or confirmed in the input method.
struct TextEvent {
    std::string text;
};

/// What the input method is still composing; empty when it has stopped.
struct CompositionEvent {
    std::string text;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent>;

}  // namespace platform
