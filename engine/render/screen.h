#pragma once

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

}  // namespace engine
