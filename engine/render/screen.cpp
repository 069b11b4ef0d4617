#include "engine/render/screen.h"

#include "engine/core/view.h"

namespace engine {

void drawScreen(Painter& painter) {
    painter.clear(Color::black());
    for (View* view : View::ordered()) {
        guarded(*view, [&] { view->draw(painter); });
        // A view that failed half-way must not spoil those in front of it.
        painter.reset();
        painter.popAllClips();
    }
    painter.flush();
}

Picture captureScreen() {
    const auto target = Texture::renderTarget(kScreenWidth, kScreenHeight);
    Painter painter(*target);
    drawScreen(painter);
    return target->read();
}

}  // namespace engine
