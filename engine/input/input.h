#pragma once

#include "engine/core/math.h"
#include "platform/input_event.h"

#include <optional>
#include <span>
#include <string>

namespace engine {

using platform::Key;

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger, or the mouse with its button down, in screen units. It is seen one last time as `Ended`.
struct Touch {
    int id = 0;
    Vec2 position{0};
    /// How far it has moved since the step before.
    Vec2 delta{0};
    TouchPhase phase = TouchPhase::Began;
};

/// What the user is doing in the current step.
namespace input {

/// Queues an event from the window or the driver.
void post(platform::InputEvent event);

/// Takes queued events into the state below; the world calls it as each step starts. A touch changes phase once a
/// step, so a press and a release that arrive together are seen in successive steps. Likewise a step brings either
/// keys or typed text, which keeps the two in order.
void advance();

/// Whether queued events are still waiting for a step.
bool pending();

/// In the order in which they began.
std::span<const Touch> touches();

/// The pointer is the touch that began while there was no other: down in its first step, held from then until it
/// ends, and up in the step in which it ends.
bool pointerDown();
bool pointerHeld();
bool pointerUp();

/// Where the pointer is or last was; also where the wheel was turned.
Vec2 pointerPosition();

/// Notches turned in this step; y is positive away from the user.
Vec2 wheel();

/// The keys that went down or repeated in this step, in order.
std::span<const Key> keys();
bool keyPressed(Key key);

/// The text typed in this step, as valid UTF-8.
const std::string& typedText();

/// What the input method is composing and has not yet confirmed.
const std::string& composition();

/// Asks for typed text. The input method shows its candidates beside `screenRect`.
void startTextInput(const Rect& screenRect);
void stopTextInput();

/// The rectangle of the field that is taking text, if one is.
std::optional<Rect> textInputArea();

}  // namespace input
}  // namespace engine
