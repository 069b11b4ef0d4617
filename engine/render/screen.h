#pragma once

#include <memory>
#include <vector>

#include "engine/core/view.h"
#include "engine/render/painter.h"

namespace engine {

/// Draws the live views from back to front, on black.
void drawScreen(Painter& painter);

/// The screen as it stands, 750 × 1334 whatever the window's size. To see a step's finished picture, call it after
/// `co_await endOfFrame()`.
Picture captureScreen();

/// Only those of `views` that are live, in the order in which the screen draws them, on black: a photo without the
/// controls that lie over it.
Picture captureViews(const std::vector<const View*>& views);

/// A picture of the screen or some of its views, drawn when it is asked for and read back later. The graphics driver
/// draws it meanwhile, so the step that asks need not wait for it: wait for `ready()` a frame at a time, then `take()`.
class Capture {
public:
    /// All live views, or only those of `views`, as `captureScreen` and `captureViews` draw them.
    static std::unique_ptr<Capture> start();
    static std::unique_ptr<Capture> start(const std::vector<const View*>& views);

    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

    /// Whether the drawing is done, so that taking it costs no more than a copy.
    bool ready() const;
    /// The pixels, which waits for the drawing if it is not ready yet.
    Picture take();
    /// The picture as a texture, to be shown without reading it back.
    const std::shared_ptr<Texture>& texture() const { return target_; }

private:
    explicit Capture(const std::vector<View*>& views);

    std::shared_ptr<Texture> target_;
    void* fence_ = nullptr;
};

}  // namespace engine
