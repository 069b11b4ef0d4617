/*
 * Gives tests a virtual X display and direct access to the app's window on it. useVirtualDisplay
 * sets the environment that SDL reads, so it has to run before SDL's video starts. An XWindow then
 * borrows the connection and window id of the current GL window, so it must not be used once that
 * window is gone.
 */
#include "tests/support/x_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "tests/support/daemon.h"

namespace support {
namespace {

Display* displayOf(void* display) { return static_cast<Display*>(display); }

}  // namespace

void useVirtualDisplay() {
    // It names its display once it takes clients.
    static const Daemon display({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    // The first line is the bare display number, so "99" becomes ":99".
    setenv("DISPLAY", (":" + display.firstLine()).c_str(), true);
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
}

XWindow::XWindow() {
    SDL_SysWMinfo info;
    // SDL fills in info only if the caller first states the version it was built with.
    SDL_VERSION(&info.version);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        throw std::runtime_error("no window on an X display");
    }
    display_ = info.info.x11.display;
    window_ = info.info.x11.window;
}

platform::Picture XWindow::read() const {
    Display* display = displayOf(display_);
    XWindowAttributes attributes;
    // XGetImage on an unmapped window raises an X error, which by default ends the process.
    if (!XGetWindowAttributes(display, window_, &attributes) || attributes.map_state != IsViewable) {
        throw std::runtime_error("the window is not on the display");
    }
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display, window_, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap), destroy);
    if (!image || image->bits_per_pixel != 32) throw std::runtime_error("the window's pixels cannot be read");

    // With mask 0x00ff00, pixel 0x123456 gives 0x3400, shifted down by 8 to 0x34.
    const auto channel = [](uint32_t pixel, unsigned long mask) {
        return static_cast<uint8_t>((pixel & mask) >> std::countr_zero(mask));
    };
    platform::Picture picture(image->width, image->height);
    for (int y = 0; y < image->height; ++y) {
        // Steps by bytes_per_line, since rows may be padded beyond their pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(image->data + y * image->bytes_per_line);
        for (int x = 0; x < image->width; ++x) {
            picture.at(x, y) = {channel(row[x], image->red_mask), channel(row[x], image->green_mask),
                                channel(row[x], image->blue_mask), 255};
        }
    }
    return picture;
}

void XWindow::resize(glm::ivec2 size) const {
    // At the display's corner, so that none of it lies off the display, which has no pixels to read there.
    XMoveResizeWindow(displayOf(display_), window_, 0, 0, size.x, size.y);
    // Waits until the server has handled the resize; False leaves the events queued for the app's
    // next poll.
    XSync(displayOf(display_), False);
}

// Until the window is mapped again, read() throws.
void XWindow::hide() const {
    XUnmapWindow(displayOf(display_), window_);
    XSync(displayOf(display_), False);
}

void XWindow::show() const {
    XMapWindow(displayOf(display_), window_);
    XSync(displayOf(display_), False);
}

}  // namespace support
