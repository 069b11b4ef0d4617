#pragma once

#include "platform/input_event.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// No window could be opened. The message is one line for the user.
struct WindowError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The app's one window, with a current OpenGL ES 3 context for as long as it lives.
///
/// It shows a screen of a fixed size in units, letterboxed at the display's real resolution, and reports positions
/// in those units from the lower left. The mouse is one touch; with Ctrl held it is two, mirrored about the centre.
class Window {
public:
    struct Options {
        std::string title;
        glm::ivec2 screenSize{0};
        /// Only a context to draw with: nothing is shown and no display is needed.
        bool offscreen = false;
    };

    /// A rectangle of the window's pixels, from its lower left.
    struct Area {
        glm::ivec2 origin{0};
        glm::ivec2 size{0};
        glm::ivec2 windowSize{0};
    };

    /// Throws `WindowError`.
    explicit Window(const Options& options);
    ~Window();

    /// Whether a window, shown or offscreen, exists.
    static bool isOpen();

    /// Whether a window exists that is not offscreen.
    static bool isShown();

    /// The input since the last call. Also brings `closeRequested` and `inBackground` up to date.
    std::vector<InputEvent> poll();

    bool closeRequested() const;

    /// Whether the window is minimised or hidden.
    bool inBackground() const;

    /// Whether the window was exposed, resized or moved to another display since the last call, so that it must be
    /// drawn whole.
    bool takeExposed();

    /// Where the screen lies in the window.
    Area screenArea() const;

    /// Shows what has been drawn, waiting for the display where it can.
    void present();

    /// Whether what was drawn stays until it is drawn over, so that a frame may draw only what changed. Otherwise
    /// every frame must be drawn whole. Either way an exposure may lose it (`takeExposed`).
    bool keepsPicture() const;

    /// Whether, besides keeping its picture, the window shows nothing of what is drawn until it is presented, so that
    /// a frame may be drawn straight into it, in layers, without a half-drawn one ever being seen.
    bool showsOnlyWhatIsFlushed() const;

    /// Turns typing and the input method on, with its candidates beside the rectangle given in screen units.
    void startTextInput(glm::vec2 min, glm::vec2 max);
    void stopTextInput();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
