#pragma once

#include <glm/vec2.hpp>

#include "platform/picture.h"

namespace support {

/// Starts a virtual X display for this process, once, and names it in DISPLAY, so that a real window can be opened
/// without a desktop. Call it while this process has no other threads.
void useVirtualDisplay();

/// The app's shown window as the X server has it: what the display shows of it, and the desktop's ways of handling it.
///
/// It speaks over the app's own connection to the server, which handles requests in order, so that what it reads
/// follows all that the app has sent before.
class XWindow {
public:
    /// The window of the current context, which must be a shown `platform::Window`.
    XWindow();

    /// The pixels that the display shows in the window, from its top left, opaque.
    platform::Picture read() const;

    /// As a window manager would resize it, or hide it and show it again. The app hears of it when it next polls.
    void resize(glm::ivec2 size) const;
    void hide() const;
    void show() const;

private:
    void* display_ = nullptr;
    unsigned long window_ = 0;
};

}  // namespace support
