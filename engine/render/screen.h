#pragma once

#include "engine/render/painter.h"

namespace engine {

/// Draws the live views from back to front, on black.
void drawScreen(Painter& painter);

/// The screen as it stands, 750 × 1334 whatever the window's size. To see a step's finished picture, call it after
/// `co_await endOfFrame()`.
Picture captureScreen();

}  // namespace engine
