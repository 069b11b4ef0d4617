#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/view.h"
#include "engine/render/painter.h"

namespace engine {

/// Draws the captures that wait, and then the live views from back to front, on black.
void drawScreen(Painter& painter);

struct DrawList;

/// The window's picture, kept from frame to frame. Each frame the views are gathered into a draw list, which is cheap,
/// and compared with the last frame's; only the rectangles where the two differ are drawn again.
class KeptScreen {
public:
    KeptScreen();
    KeptScreen(const KeptScreen&) = delete;
    KeptScreen& operator=(const KeptScreen&) = delete;
    ~KeptScreen();

    /// Draws the captures that wait, and brings the picture, of `pixels`, up to date: all of it when `whole`. False
    /// when nothing had changed, and so nothing was drawn.
    bool update(glm::ivec2 pixels, bool whole = false);

    /// Puts what the last update drew onto the window, at `origin` of its pixels; all of it, with black about it, when
    /// `whole`.
    void show(glm::ivec2 origin, glm::ivec2 windowPixels, bool whole) const;

    /// The picture as it stands.
    Picture read() const;
    /// The kept picture itself.
    const std::shared_ptr<Texture>& picture() const { return picture_; }

private:
    /// Gathers the live views into `now_`; false when the glyph atlas was emptied meanwhile, so that a glyph may
    /// have taken the place of another gathered before.
    bool gather();

    std::shared_ptr<Texture> picture_;
    std::unique_ptr<DrawList> last_;
    std::unique_ptr<DrawList> now_;
    /// Whether `last_` is what the picture shows.
    bool lastShown_ = false;
    /// What the last update drew, in disjoint rectangles.
    std::vector<Rect> damage_;
};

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
