#include "engine/render/screen.h"

#include <algorithm>
#include <utility>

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

struct Capture::Drawing {
    explicit Drawing(std::optional<std::vector<const View*>> chosen) : views(std::move(chosen)) {}
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    ~Drawing() {
        if (fence) glDeleteSync(static_cast<GLsync>(fence));
    }

    void draw() {
        {
            Painter painter(*target);
            drawViews(painter, views ? liveOnes(*views) : View::ordered());
        }
        fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        // Sets the driver to work now, not when the pixels are wanted.
        glFlush();
    }

    bool drawnByDriver() const {
        const auto sync = static_cast<GLsync>(fence);
        // Repeatable runs cannot depend on how fast the driver draws: they wait for it here.
        if (jobs::waitInLockstep([sync] { glClientWaitSync(sync, 0, GL_TIMEOUT_IGNORED); })) return true;
        return glClientWaitSync(sync, 0, 0) != GL_TIMEOUT_EXPIRED;
    }

    /// None for all live views.
    std::optional<std::vector<const View*>> views;
    std::shared_ptr<Texture> target = Texture::renderTarget(kScreenWidth, kScreenHeight);
    void* fence = nullptr;
    std::optional<Texture::Readback> pixels;
    /// Whether its capture still wants the pixels.
    bool wanted = true;
};

namespace {

/// In the order they were started.
std::vector<std::shared_ptr<Capture::Drawing>> waiting;

}  // namespace

void drawScreen(Painter& painter) {
    drawCaptures();
    drawViews(painter, View::ordered());
}

void drawCaptures() {
    // One part a frame: the drawing, and once the driver has done its own, the reading back.
    std::erase_if(waiting, [](const std::shared_ptr<Capture::Drawing>& drawing) {
        if (!drawing->fence) {
            // One that was let go is drawn only for its texture, if that is still shown.
            const bool shown = drawing->target.use_count() > 1;
            if (drawing->wanted || shown) drawing->draw();
            return !drawing->wanted;
        }
        if (!drawing->drawnByDriver()) return false;
        drawing->pixels = drawing->target->readBack();
        return true;
    });
}

bool capturesWait() { return !waiting.empty(); }

Picture captureScreen() { return Capture::start()->take(); }

Picture captureViews(const std::vector<const View*>& views) { return Capture::start(views)->take(); }

std::unique_ptr<Capture> Capture::start() { return std::unique_ptr<Capture>(new Capture(std::nullopt)); }

std::unique_ptr<Capture> Capture::start(const std::vector<const View*>& views) {
    return std::unique_ptr<Capture>(new Capture(views));
}

Capture::Capture(std::optional<std::vector<const View*>> views)
    : drawing_(std::make_shared<Drawing>(std::move(views))) {
    waiting.push_back(drawing_);
}

Capture::~Capture() {
    drawing_->wanted = false;
    if (drawing_->fence) std::erase(waiting, drawing_);
}

bool Capture::ready() const { return drawing_->pixels.has_value(); }

Texture::Readback Capture::readBack() {
    std::erase(waiting, drawing_);
    if (!drawing_->fence) drawing_->draw();
    if (!drawing_->pixels) drawing_->pixels = drawing_->target->readBack();
    Texture::Readback pixels = std::move(*drawing_->pixels);
    drawing_->pixels.reset();
    return pixels;
}

const std::shared_ptr<Texture>& Capture::texture() const { return drawing_->target; }

}  // namespace engine
