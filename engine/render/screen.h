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
///
/// The picture is kept in a texture of its own, from which `show` copies what changed onto the window, or in the
/// surface that shows it, where the changes are drawn straight away, layer over layer. The second saves a copy each
/// frame, but only a surface that shows nothing of what is drawn until it is flushed can take it.
class KeptScreen {
public:
    /// Where the picture lies: `size` pixels at `origin` of a surface of `surfaceSize` pixels, from the lower left.
    struct Place {
        glm::ivec2 origin{0};
        glm::ivec2 size{0};
        glm::ivec2 surfaceSize{0};

        bool operator==(const Place&) const = default;
    };

    /// Kept in a texture of its own.
    KeptScreen();
    /// Kept in `surface` itself, or in the window when that is null.
    explicit KeptScreen(std::shared_ptr<Texture> surface);
    KeptScreen(const KeptScreen&) = delete;
    KeptScreen& operator=(const KeptScreen&) = delete;
    ~KeptScreen();

    /// Draws the captures that wait, and brings the picture up to date: all of it when `whole`, or when it has moved
    /// or changed its size, and then with black about it where it is kept in its surface. False when nothing had
    /// changed, and so nothing was drawn.
    bool update(const Place& place, bool whole = false);
    /// The same, for a picture of `pixels` that fills its surface.
    bool update(glm::ivec2 pixels, bool whole = false) { return update({{0, 0}, pixels, pixels}, whole); }

    /// Where the picture is kept in a texture of its own, puts what the last update drew onto the window; all of it,
    /// with black about it, when `whole`. Otherwise there is nothing to put.
    void show(bool whole) const;

    /// Whether the last update could not keep its frame's list, whose glyphs the atlas could not hold, and so drew the
    /// views as they were gathered, all of them.
    bool drewAllAtOnce() const { return drewAllAtOnce_; }

    /// The picture as it stands.
    Picture read() const;
    /// The texture that keeps the picture, its own or the surface; null where it is kept in the window.
    const std::shared_ptr<Texture>& picture() const { return picture_; }

private:
    /// Gathers the live views into `now_`; false when the glyph atlas was emptied meanwhile, so that a glyph may
    /// have taken the place of another gathered before.
    bool gather();
    /// Draws the views as they are gathered, all of them, for when the list cannot be kept.
    void drawAllAtOnce();

    /// Whether the picture is kept where it is shown, in `picture_` or, when that is null, in the window.
    bool inSurface_ = false;
    std::shared_ptr<Texture> picture_;
    Place place_;
    std::unique_ptr<DrawList> last_;
    std::unique_ptr<DrawList> now_;
    /// Whether `last_` is what the picture shows.
    bool lastShown_ = false;
    /// What the last update drew, in disjoint rectangles of the picture.
    std::vector<Rect> damage_;
    bool drewAllAtOnce_ = false;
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
    /// All live views but those of `leftOut`.
    static std::unique_ptr<Capture> startWithout(const std::vector<const View*>& leftOut);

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
    Capture(std::vector<const View*> listed, bool onlyListed);

    std::shared_ptr<Drawing> drawing_;
};

}  // namespace engine
