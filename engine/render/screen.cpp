#include "engine/render/screen.h"

#include <algorithm>

namespace engine {

namespace {

void drawViews(Painter& painter, const std::vector<View*>& views) {
    painter.clear(Color::black());
    for (View* view : views) {
        guarded(*view, [&] { view->draw(painter); });
        // A view that failed half-way must not spoil those in front of it.
        painter.reset();
        painter.popAllClips();
    }
    painter.flush();
}

Picture capture(const std::vector<View*>& views) {
    const auto target = Texture::renderTarget(kScreenWidth, kScreenHeight);
    Painter painter(*target);
    drawViews(painter, views);
    return target->read();
}

}  // namespace

void drawScreen(Painter& painter) { drawViews(painter, View::ordered()); }

Picture captureScreen() { return capture(View::ordered()); }

Picture captureViews(const std::vector<const View*>& views) {
    std::vector<View*> chosen = View::ordered();
    std::erase_if(chosen, [&](const View* view) { return std::ranges::find(views, view) == views.end(); });
    return capture(chosen);
}

}  // namespace engine
