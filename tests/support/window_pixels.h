#pragma once

#include "engine/render/batcher.h"
#include "engine/render/screen.h"
#include "platform/window.h"
#include "tests/support/pixels.h"
#include "tests/support/x_window.h"

namespace support {

/// What the display shows of the window once the screen is drawn into it afresh, at its place and with black about
/// it: what it should have shown all along. The window is left showing it.
///
/// `kept` draws it as the window keeps it, from a draw list, but all of it; otherwise it is drawn the plain way, every
/// item in full as it is painted, which places its triangles by other sums, so that a pixel on an edge may come out a
/// shade apart. Either is drawn into the window itself and not into a texture, where the rasteriser may also work out
/// such a pixel otherwise.
inline platform::Picture shownWhenDrawnWhole(platform::Window& window, const XWindow& x, bool kept) {
    const platform::Window::Area area = window.screenArea();
    if (kept) {
        engine::KeptScreen(nullptr).update({area.origin, area.size, area.windowSize}, true);
    } else {
        const engine::Rect all{{0, 0}, area.windowSize};
        engine::Batcher(nullptr, all).clear(all, engine::Vec4(0, 0, 0, 1));
        engine::Painter painter(area.origin, area.size);
        engine::drawScreen(painter);
    }
    window.present();
    return x.read();
}

/// Paints all of the window magenta, which no bar is, and shows it: as a desktop may leave a window whose picture it
/// lost, so that whatever the next frame fails to draw stands out.
inline void paintOver(platform::Window& window) {
    const engine::Rect all{{0, 0}, window.screenArea().windowSize};
    engine::Batcher(nullptr, all).clear(all, engine::Vec4(1, 0, 1, 1));
    window.present();
}

/// How far a pixel drawn the plain way may stray from one drawn from a draw list, in levels of a channel.
inline constexpr int kShadesOfThePlainWay = 2;

/// Empty where the window shows what it should, drawn whole either way, and otherwise where it does not, for a
/// message. The window is left showing what it should, as it keeps it.
inline std::string differencesFromWhole(platform::Window& window, const XWindow& x, const platform::Picture& shown) {
    const auto differences = [&](const platform::Picture& whole, int levels, std::string_view way) -> std::string {
        if (shown.width != whole.width || shown.height != whole.height) {
            return fmt::format("{}x{} pixels are shown of {}x{}", shown.width, shown.height, whole.width, whole.height);
        }
        const Difference difference = between(shown, whole, levels);
        if (difference.pixels == 0) return {};
        return fmt::format(
            "in a window of {}x{}, {} pixels differ from it drawn whole {}, between ({}, {}) and "
            "({}, {}) from the top left",
            shown.width, shown.height, difference.pixels, way, difference.min.x, difference.min.y, difference.max.x,
            difference.max.y);
    };
    // The plain way first, so that the window is left as it keeps its picture.
    const std::string plain = differences(shownWhenDrawnWhole(window, x, false), kShadesOfThePlainWay, "the plain way");
    const std::string kept = differences(shownWhenDrawnWhole(window, x, true), 0, "as it is kept");
    return plain.empty() ? kept : kept.empty() ? plain : plain + "; " + kept;
}

}  // namespace support
