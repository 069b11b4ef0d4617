#include "engine/render/screen.h"

#include <algorithm>
#include <utility>

#include "engine/core/jobs.h"
#include "engine/render/batcher.h"
#include "engine/render/changes.h"
#include "engine/render/gl.h"
#include "engine/render/glyph_atlas.h"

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

}  // namespace

struct Capture::Drawing {
    Drawing(std::vector<const View*> listed, bool onlyListed) : listed(std::move(listed)), onlyListed(onlyListed) {}
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    ~Drawing() {
        if (fence) glDeleteSync(static_cast<GLsync>(fence));
    }

    void draw() {
        {
            Painter painter(*target);
            drawViews(painter, views());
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

    /// The live views that it draws, in the screen's order.
    std::vector<View*> views() const {
        std::vector<View*> live = View::ordered();
        std::erase_if(
            live, [&](const View* view) { return (std::ranges::find(listed, view) != listed.end()) != onlyListed; });
        return live;
    }

    /// Those drawn, when `onlyListed`, or else those left out.
    std::vector<const View*> listed;
    bool onlyListed = false;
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

namespace {

/// Where an item shows a texture of which only some parts changed, the screen's pixels that show those parts.
std::optional<std::vector<Rect>> changedPartsOf(const DrawList::Item& item, const DrawList& list, uint64_t since) {
    const Texture* texture = item.material.texture.get();
    const std::vector<Rect>* parts = texture ? texture->changedSince(since) : nullptr;
    const std::optional<glm::mat3> toTexels = list.texelsOf(item);
    if (!parts || !toTexels) return std::nullopt;
    const glm::mat3 toPixels = glm::inverse(*toTexels);
    std::vector<Rect> shown;
    // As for the item's bounds, a pixel to spare, and one more for a picture that is smoothed on the way.
    for (const Rect& part : *parts) shown.push_back(mappedAround(toPixels, part, 2).intersection(item.bounds));
    return shown;
}

/// The rectangles outside which `before` and `after` draw the same pixels.
std::vector<Rect> changesBetween(const DrawList& before, const DrawList& after) {
    std::vector<Rect> changed;
    forEachChange(
        std::span<const DrawList::Item>(before.items), std::span<const DrawList::Item>(after.items),
        [&](const DrawList::Item& was, const DrawList::Item& is) { return was.looksLike(is, before, after); },
        [&](const DrawList::Item* was, const DrawList::Item* is) {
            if (was && is && was->stamp != is->stamp && was->drawnAs(*is, before, after)) {
                if (auto parts = changedPartsOf(*is, after, was->stamp)) {
                    std::ranges::copy(*parts, back_inserter(changed));
                    return;
                }
            }
            if (was) changed.push_back(was->bounds);
            if (is) changed.push_back(is->bounds);
        });
    return changed;
}

}  // namespace

KeptScreen::KeptScreen() : last_(std::make_unique<DrawList>()), now_(std::make_unique<DrawList>()) {}

KeptScreen::KeptScreen(std::shared_ptr<Texture> surface) : KeptScreen() {
    inSurface_ = true;
    picture_ = std::move(surface);
}

KeptScreen::~KeptScreen() = default;

bool KeptScreen::gather() {
    now_->points.clear();
    now_->items.clear();
    const uint64_t atlas = GlyphAtlas::instance().clearings();
    {
        Painter painter(*now_, place_.size);
        drawViews(painter, View::ordered());
    }
    return GlyphAtlas::instance().clearings() == atlas;
}

namespace {

/// Paints black the pixels of the surface about the picture.
void clearAbout(const KeptScreen::Place& place, Texture* surface) {
    if (place.size == place.surfaceSize) return;
    const Rect all{{0, 0}, place.surfaceSize};
    Batcher(surface, all).clear(all, Vec4(0, 0, 0, 1));
}

}  // namespace

void KeptScreen::drawAllAtOnce() {
    if (!inSurface_) {
        Painter painter(*picture_);
        drawViews(painter, View::ordered());
        return;
    }
    // Not straight into the surface: a camera renders its picture as it is drawn, and that may flush the surface
    // with the picture half drawn.
    const std::shared_ptr<Texture> whole = Texture::renderTarget(place_.size.x, place_.size.y);
    {
        Painter painter(*whole);
        drawViews(painter, View::ordered());
    }
    clearAbout(place_, picture_.get());
    whole->copyTo(place_.origin, {{0, 0}, whole->size()}, picture_.get());
}

bool KeptScreen::update(const Place& place, bool whole) {
    drawCaptures();
    if (inSurface_) {
        whole = whole || place != place_;
    } else if (!picture_ || glm::ivec2(picture_->size()) != place.size) {
        picture_ = Texture::renderTarget(place.size.x, place.size.y);
        whole = true;
    }
    place_ = place;
    const Rect surface{{0, 0}, place.size};
    // Once more if the atlas had to be emptied, which leaves room for this frame's glyphs; if even that is not enough,
    // the views are drawn as they are gathered, all of them.
    std::optional<Shown> shown;
    const auto gatherAndRender = [&] {
        const uint64_t atlas = GlyphAtlas::instance().clearings();
        if (!gather()) return false;
        shown.emplace(*now_, surface);
        now_->renderPictures(*shown, whole);
        return GlyphAtlas::instance().clearings() == atlas;
    };
    drewAllAtOnce_ = !gatherAndRender() && !gatherAndRender();
    if (drewAllAtOnce_) {
        drawAllAtOnce();
        damage_ = {surface};
        lastShown_ = false;
        return true;
    }

    // What is hidden is neither rendered nor drawn. The pictures were rendered before anything is drawn where the
    // picture is kept, whose surface must not be flushed half drawn.
    whole = whole || !lastShown_;
    const std::vector<Rect> damage =
        whole ? std::vector{surface} : disjointRects(changesBetween(*last_, *now_), surface);
    // Kept in its own texture, the picture lies at (0, 0) of it.
    const glm::ivec2 origin = inSurface_ ? place.origin : glm::ivec2(0);
    if (inSurface_ && whole) clearAbout(place, picture_.get());
    Batcher batcher(picture_.get(), {origin, origin + place.size});
    for (const Rect& rect : damage) batcher.draw(*now_, rect, &*shown);
    damage_ = damage;
    std::swap(last_, now_);
    // What is kept only to be compared need not keep its textures.
    for (DrawList::Item& item : last_->items) item.material.texture.reset();
    lastShown_ = true;
    return !damage.empty();
}

void KeptScreen::show(bool whole) const {
    if (inSurface_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    if (whole) {
        if (place_.size != place_.surfaceSize) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        picture_->copyTo(place_.origin, {{0, 0}, picture_->size()});
    } else {
        for (const Rect& rect : damage_) picture_->copyTo(place_.origin, rect);
    }
    glFlush();
}

Picture KeptScreen::read() const {
    if (!inSurface_) return picture_->read();
    const glm::ivec2 top = {place_.origin.x, place_.surfaceSize.y - place_.origin.y - place_.size.y};
    if (picture_) return picture_->read().cropped(top.x, top.y, place_.size.x, place_.size.y);
    Picture picture(place_.size.x, place_.size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(place_.origin.x, place_.origin.y, place_.size.x, place_.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    // The window's rows come from the bottom; what it shows is opaque, so its colours are as they are seen.
    for (int y = 0; y < picture.height / 2; ++y) {
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + picture.width, &picture.at(0, picture.height - 1 - y));
    }
    return picture;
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

std::unique_ptr<Capture> Capture::start() { return startWithout({}); }

std::unique_ptr<Capture> Capture::start(const std::vector<const View*>& views) {
    return std::unique_ptr<Capture>(new Capture(views, true));
}

std::unique_ptr<Capture> Capture::startWithout(const std::vector<const View*>& leftOut) {
    return std::unique_ptr<Capture>(new Capture(leftOut, false));
}

Capture::Capture(std::vector<const View*> listed, bool onlyListed)
    : drawing_(std::make_shared<Drawing>(std::move(listed), onlyListed)) {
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
