#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/view.h"
#include "engine/render/painter.h"

namespace engine {

/// Draws the captures that wait, and then the live views from back to front, on black.
void drawScreen(Painter& painter);

/// Draws the captures started since the last frame, and reads back those that the driver has drawn since. `drawScreen`
/// does so first; runs without frames call it after each step.
void drawCaptures();
/// Whether a capture waits for a frame to draw or read it.
bool capturesWait();

/// The screen as it stands, 750 × 1334 whatever the window's size. To see a step's finished picture, call it after
/// `co_await endOfFrame()`.
Picture captureScreen();

/// Only those of `views` that are live, in the order in which the screen draws them, on black: a photo without the
/// controls that lie over it.
Picture captureViews(const std::vector<const View*>& views);

/// A picture of the screen or some of its views, drawn with the next frame and read back with a later one once the
/// graphics driver has drawn it, so that no step waits for the driver or spends its time on the drawing: wait for
/// `ready()` a frame at a time, then `take()`.
class Capture {
public:
    /// All live views, or only those of `views`, as `captureScreen` and `captureViews` draw them.
    static std::unique_ptr<Capture> start();
    static std::unique_ptr<Capture> start(const std::vector<const View*>& views);

    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    /// A capture let go before the next frame is still drawn if its texture is still held elsewhere, and otherwise
    /// dropped; either way the reading back is called off.
    ~Capture();

    /// Whether the pixels are in, so that taking them costs no more than a move.
    bool ready() const;
    /// The pixels, once. Before they are in, it draws and reads them now, and waits for the driver to do so.
    Picture take() { return readBack().finish(); }
    /// The same, with the slower half left to `finish`, which may run on a worker.
    Texture::Readback readBack();
    /// The picture as a texture, to be shown without reading it back.
    const std::shared_ptr<Texture>& texture() const;

    struct Drawing;

private:
    explicit Capture(std::optional<std::vector<const View*>> views);

    std::shared_ptr<Drawing> drawing_;
};

}  // namespace engine
