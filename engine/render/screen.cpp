#include "engine/render/screen.h"

#include <algorithm>

#include "engine/core/jobs.h"
#include "engine/render/gl.h"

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

std::vector<View*> liveOnes(const std::vector<const View*>& views) {
    std::vector<View*> chosen = View::ordered();
    std::erase_if(chosen, [&](const View* view) { return std::ranges::find(views, view) == views.end(); });
    return chosen;
}

}  // namespace

void drawScreen(Painter& painter) { drawViews(painter, View::ordered()); }

Picture captureScreen() { return Capture::start()->take(); }

Picture captureViews(const std::vector<const View*>& views) { return Capture::start(views)->take(); }

std::unique_ptr<Capture> Capture::start() { return std::unique_ptr<Capture>(new Capture(View::ordered())); }

std::unique_ptr<Capture> Capture::start(const std::vector<const View*>& views) {
    return std::unique_ptr<Capture>(new Capture(liveOnes(views)));
}

Capture::Capture(const std::vector<View*>& views) : target_(Texture::renderTarget(kScreenWidth, kScreenHeight)) {
    {
        Painter painter(*target_);
        drawViews(painter, views);
    }
    fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Sets the driver to work now, not when the pixels are wanted.
    glFlush();
}

Capture::~Capture() {
    if (fence_) glDeleteSync(static_cast<GLsync>(fence_));
}

bool Capture::ready() const {
    const auto fence = static_cast<GLsync>(fence_);
    // Repeatable runs cannot depend on how fast the driver draws: they wait for it here.
    if (!fence || jobs::waitInLockstep([fence] { glClientWaitSync(fence, 0, GL_TIMEOUT_IGNORED); })) return true;
    return glClientWaitSync(fence, 0, 0) != GL_TIMEOUT_EXPIRED;
}

Picture Capture::take() { return target_->read(); }

}  // namespace engine
