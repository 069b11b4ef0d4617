/*
 * Keeps a picture's pixels in memory until the graphics card needs them, then hands them over and
 * lets the memory go. New pixels wait in a Source, whose prepare step brings them into the card's
 * form once, on a worker or the main thread, whichever asks first. Binding, reading traits and
 * copying go through upload, which fills the card's texture and drops the Source. A null source_
 * therefore means that the card holds the newest pixels, and a set one that they are still in
 * memory.
 */
#include "engine/render/texture.h"

#include "engine/core/jobs.h"
#include "engine/render/gl.h"
#include "platform/log.h"
#include "platform/window.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace engine {
namespace {

using platform::Rgba;

int liveTextures = 0;

// Swaps rows from the outside in: of 5 rows, 0 and 4 trade places, then 1 and 3, and row 2 stays.
void flipRows(Picture& picture) {
    for (int y = 0; y < picture.height / 2; ++y) {
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + picture.width, &picture.at(0, picture.height - 1 - y));
    }
}

void premultiply(Picture& picture) {
    for (Rgba& pixel : picture.pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101, where
        // plain division would give 100.
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
}

// Alpha 0 returns early because it would be divided by. The cap catches a channel above its alpha:
// 200 at alpha 100 works out at 510. Faint pixels do not survive the round trip: 200 at alpha 1 is
// stored as 1 and comes back as 255.
Rgba unpremultiplied(Rgba pixel) {
    if (pixel.a == 255 || pixel.a == 0) return pixel;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
    }
    return pixel;
}

/// Grows a rectangle from the centre pixel, side by side, for as long as it stays one colour.
Rect findCore(const Picture& picture) {
    glm::ivec2 min{picture.width / 2, picture.height / 2};
    glm::ivec2 max = min + 1;
    const Rgba color = picture.at(min.x, min.y);
    const auto uniform = [&](int left, int bottom, int right, int top) {
        if (left < 0 || bottom < 0 || right > picture.width || top > picture.height) return false;
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) {
                if (picture.at(x, y) != color) return false;
            }
        }
        return true;
    };
    // Each pass tests only the strip one pixel outside each side, as the inside is known to match,
    // and the loop ends after a pass in which no side moved. In a 3 by 3 picture of one colour,
    // the first pass grows 1..2 to 0..3 both ways and the second finds only the edges.
    for (int perimeter = 0; perimeter != max.x - min.x + max.y - min.y;) {
        perimeter = max.x - min.x + max.y - min.y;
        if (uniform(min.x - 1, min.y, min.x, max.y)) --min.x;
        if (uniform(max.x, min.y, max.x + 1, max.y)) ++max.x;
        if (uniform(min.x, min.y - 1, max.x, min.y)) --min.y;
        if (uniform(min.x, max.y, max.x, max.y + 1)) ++max.y;
    }
    const Vec2 size{picture.width, picture.height};
    return {Vec2(min) / size, Vec2(max) / size};
}

/// The smallest rectangle that holds every pixel that is not clear, grown by a pixel; empty for a clear picture.
Rect findShown(const Picture& picture) {
    glm::ivec2 min{picture.width, picture.height};
    glm::ivec2 max{-1, -1};
    for (int y = 0; y < picture.height; ++y) {
        const Rgba* row = &picture.at(0, y);
        int left = 0;
        while (left < picture.width && row[left].a == 0) ++left;
        // Skipping clear rows also guarantees that the scan from the right meets a shown pixel and
        // stops.
        if (left == picture.width) continue;
        int right = picture.width - 1;
        while (row[right].a == 0) --right;
        min = glm::min(min, {left, y});
        max = glm::max(max, {right, y});
    }
    if (max.x < 0) return {};
    const Vec2 size{picture.width, picture.height};
    // `max` is the last shown pixel itself, so one of the 2 makes the end exclusive and the other
    // is the spare. In a picture 8 wide with columns 3 to 4 shown, the result runs from 2/8 to
    // 6/8.
    return {glm::max(Vec2(min - 1), Vec2(0)) / size, glm::min(Vec2(max + 2), size) / size};
}

Texture::Traits traitsOf(const Picture& picture) {
    // The same pixel from which `findCore` grows, so this colour holds for the whole core. The
    // picture is premultiplied by now, but `coreColor` is given straight.
    const Rgba centre = unpremultiplied(picture.at(picture.width / 2, picture.height / 2));
    const bool opaque = std::ranges::all_of(picture.pixels, [](Rgba p) { return p.a == 255; });
    return {.opaque = opaque,
            .grey = std::ranges::all_of(picture.pixels, [](Rgba p) { return p.r == p.g && p.g == p.b; }),
            .core = findCore(picture),
            .coreColor = {centre.r / 255.f, centre.g / 255.f, centre.b / 255.f, centre.a / 255.f},
            .shown = opaque ? Rect{{0, 0}, {1, 1}} : findShown(picture)};
}

}  // namespace

struct Texture::Source {
    std::string file;
    Picture picture;
    Alpha alpha = Alpha::Straight;
    /// Clear everywhere, as a render target starts: there is nothing to look at.
    bool blank = false;
    Traits traits;
    std::once_flag prepared;

    /// Brings the pixels into the form the card takes. A worker and the main thread may both ask; one does it.
    void prepare(const std::string& name, glm::ivec2 size) {
        // A second caller blocks here until the first is done, so afterwards `picture` and
        // `traits` can be read without a lock.
        std::call_once(prepared, [&] {
            if (blank) {
                // Made only now that they are wanted: a step may ask for a target without waiting for its pixels.
                picture = Picture(size.x, size.y);
                return;
            }
            if (!file.empty()) picture = decode(name);
            flipRows(picture);
            if (alpha == Alpha::Straight) premultiply(picture);
            // Must come last: the rectangles count from the bottom row, and the colours are
            // compared as the card will hold them.
            traits = traitsOf(picture);
        });
    }

    Picture decode(const std::string& name) const {
        if (auto decoded = platform::decodePicture(file)) return std::move(*decoded);
        platform::logs::warn("The picture \"{}\" is damaged", name);
        const platform::PictureSize size = platform::measurePicture(file).value();
        // Keeps the measured size, because the texture has already announced it as its width and
        // height.
        return {size.width, size.height};
    }
};

Texture::Texture(int width, int height, std::string name) : width_(width), height_(height), name_(std::move(name)) {
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
    // The framebuffer and depth buffer are made only once there is a handle, so without one there
    // is nothing to delete. Those never made are 0, which OpenGL ignores.
    if (!handle_ || !platform::Window::isOpen()) return;
    glDeleteTextures(1, &handle_);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
}

std::shared_ptr<Texture> Texture::fromFile(std::string file, std::string name) {
    const auto size = platform::measurePicture(file);
    if (!size) return nullptr;
    std::shared_ptr<Texture> texture(new Texture(size->width, size->height, std::move(name)));
    texture->source_ = std::make_shared<Source>();
    texture->source_->file = std::move(file);
    // Without a window most textures are never drawn, so decoding ahead would be wasted.
    if (platform::Window::isShown()) {
        // The weak pointer lets the job skip the work if the source was uploaded, replaced or
        // dropped before it began. Name and size are copied so that the job never touches the
        // texture.
        jobs::submit([source = std::weak_ptr(texture->source_), name = texture->name_, size = *size] {
            if (const auto wanted = source.lock()) wanted->prepare(name, {size.width, size.height});
        });
    }
    return texture;
}

std::shared_ptr<Texture> Texture::fromPicture(Picture picture, std::string name, Alpha alpha) {
    if (picture.empty()) return nullptr;
    std::shared_ptr<Texture> texture(new Texture(0, 0, std::move(name)));
    texture->update(std::move(picture), alpha);
    return texture;
}

std::shared_ptr<Texture> Texture::renderTarget(int width, int height) {
    std::shared_ptr<Texture> texture(new Texture(std::max(width, 1), std::max(height, 1), {}));
    texture->source_ = std::make_shared<Source>();
    texture->source_->blank = true;
    return texture;
}

int Texture::liveCount() { return liveTextures; }

uint64_t Texture::newStamp() {
    // The first stamp is 1, which leaves 0 free to mean "not known" in `changedFrom_`.
    static uint64_t last = 0;
    return ++last;
}

void Texture::update(Picture picture, Alpha alpha) {
    if (picture.empty()) return;
    width_ = picture.width;
    height_ = picture.height;
    // A fresh source, since a worker may still be preparing the old one and a `once_flag` cannot
    // be reset.
    source_ = std::make_shared<Source>();
    source_->picture = std::move(picture);
    source_->alpha = alpha;
    stamp_ = newStamp();
    changedFrom_ = 0;
}

Texture::Readback Texture::readBack() {
    if (source_) {
        source_->prepare(name_, {width_, height_});
        // A copy, as the source must still be uploaded later. This path needs no graphics context.
        return Readback(source_->picture);
    }
    Picture picture(width_, height_);
    attachFramebuffer();
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return Readback(std::move(picture));
}

Picture Texture::Readback::finish() && {
    Picture picture = std::move(stored_);
    flipRows(picture);
    std::ranges::transform(picture.pixels, picture.pixels.begin(), unpremultiplied);
    return picture;
}

const Texture::Traits& Texture::traits() {
    upload();
    return traits_;
}

void Texture::bind(bool minified) {
    upload();
    glBindTexture(GL_TEXTURE_2D, handle_);
    // The flag is set only when smaller copies are wanted, so they are made once after each change
    // of the pixels and not at all for a texture that is never minified.
    if (minified && !std::exchange(mipmapsCurrent_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    if (std::exchange(samplesMipmaps_, minified) != minified) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minified ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }
}

void Texture::bindAsTarget(bool opaque) {
    upload();
    attachFramebuffer();
    // Follows `upload`, which would overwrite it. What will be drawn is unknown, so the other
    // traits fall back to defaults that promise nothing.
    traits_ = {.opaque = opaque};
    mipmapsCurrent_ = false;
    stamp_ = newStamp();
    changedFrom_ = 0;
    if (depthBuffer_) return;
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
}

// Call it after `bindAsTarget`, which forgets the changed parts.
void Texture::setChangedParts(uint64_t from, std::vector<Rect> parts) {
    changedFrom_ = from;
    changedParts_ = std::move(parts);
}

void Texture::copyTo(glm::ivec2 origin, const Rect& part, Texture* onto) {
    // Comes first because it binds its own framebuffer; the read and draw bindings are set
    // explicitly below.
    if (onto) onto->bindAsTarget();
    upload();
    attachFramebuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, onto ? onto->framebuffer_ : 0);
    const glm::ivec2 low = part.min, high = part.max;
    // A scissor left by the last drawing would cut the copy short.
    glDisable(GL_SCISSOR_TEST);
    // With `origin` (100, 0), a part from (10, 20) to (30, 40) lands at (110, 20) to (130, 40).
    glBlitFramebuffer(low.x, low.y, high.x, high.y, origin.x + low.x, origin.y + low.y, origin.x + high.x,
                      origin.y + high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Texture::copyDrawingFrom(Texture& other, const Rect& part) {
    // Both textures must have been bound as targets before, as nothing is created here and
    // framebuffer 0 would mean the window's.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, other.framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    const glm::ivec2 low = part.min, high = part.max;
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void Texture::upload() {
    if (!source_) return;
    source_->prepare(name_, {width_, height_});
    if (!handle_) handle_ = gl::createTexture();
    glBindTexture(GL_TEXTURE_2D, handle_);
    const void* pixels = source_->picture.pixels.data();
    // Storage of the same size is reused; `stored_` starts at zero, so the first upload allocates.
    if (stored_ == glm::ivec2(width_, height_)) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        stored_ = {width_, height_};
    }
    traits_ = source_->traits;
    mipmapsCurrent_ = false;
    // Only now, as `pixels` points into the source.
    source_.reset();
}

void Texture::attachFramebuffer() {
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle_, 0);
}

Sprite Sprite::part(const Rect& pixels) const {
    if (!texture) return {};
    Sprite sprite = *this;
    // Divides by the whole texture's size, not the sprite's: in a texture 200 wide with a region
    // from 0.5, pixels 20 to 40 become 0.6 to 0.7. Nothing is clamped to the region.
    sprite.region = {region.min + pixels.min / texture->size(), region.min + pixels.max / texture->size()};
    return sprite;
}

Sprite Sprite::withBorder(Border edges) const {
    Sprite sprite = *this;
    sprite.border = edges;
    return sprite;
}

Sprite Sprite::withPivot(Vec2 point) const {
    Sprite sprite = *this;
    sprite.pivot = point;
    return sprite;
}

}  // namespace engine
