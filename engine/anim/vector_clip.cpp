#include "engine/anim/vector_clip.h"

#include <array>
#include <bit>

#include <rlottie.h>

#include "engine/core/step_time.h"
#include "platform/log.h"

namespace engine {

struct VectorClip::Animation {
    std::unique_ptr<rlottie::Animation> lottie;
};

VectorClip VectorClip::fromJson(std::string json, std::string name) {
    VectorClip clip;
    // The key names the animation in the library's own cache, which is not used.
    auto lottie = rlottie::Animation::loadFromData(std::move(json), name, "", false);
    if (!lottie) {
        platform::logs::warn("{} is no vector animation", name);
        return clip;
    }
    clip.animation_ = std::make_shared<Animation>(Animation{std::move(lottie)});
    clip.name_ = std::move(name);
    return clip;
}

int VectorClip::frameCount() const { return animation_ ? static_cast<int>(animation_->lottie->totalFrame()) : 0; }

double VectorClip::frameRate() const { return animation_ ? animation_->lottie->frameRate() : 0; }

Vec2 VectorClip::size() const {
    if (!animation_) return Vec2(0);
    size_t width = 0, height = 0;
    animation_->lottie->size(width, height);
    return {width, height};
}

namespace {

/// Copies the premultiplied ARGB words that the library draws into a picture, `stride` words to a row.
void convert(const uint32_t* words, size_t stride, Picture& picture, Alpha wanted) {
    // Most pixels of a frame are either clear or solid; for straight alpha the rest divide by their alpha through a
    // table of reciprocals, since a frame is a million pixels.
    static const std::array<uint32_t, 256> reciprocal = [] {
        std::array<uint32_t, 256> table{};
        for (uint32_t alpha = 1; alpha < 256; ++alpha) table[alpha] = ((255u << 16) + alpha - 1) / alpha;
        return table;
    }();
    static_assert(sizeof(platform::Rgba) == sizeof(uint32_t) && std::endian::native == std::endian::little);
    for (int y = 0; y < picture.height; ++y) {
        const uint32_t* row = words + y * stride;
        platform::Rgba* out = &picture.at(0, y);
        if (wanted == Alpha::Premultiplied) {
            // Only red and blue change places, which the compiler does for many pixels at once.
            for (int x = 0; x < picture.width; ++x) {
                const uint32_t word = row[x];
                const uint32_t swapped = (word & 0xff00ff00u) | (word >> 16 & 0xffu) | (word & 0xffu) << 16;
                out[x] = std::bit_cast<platform::Rgba>(swapped);
            }
            continue;
        }
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t word = row[x];
            const uint32_t alpha = word >> 24;
            if (alpha == 0) continue;
            if (alpha == 255) {
                out[x] = {uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), uint8_t(alpha)};
                continue;
            }
            const auto straight = [scale = reciprocal[alpha]](uint32_t channel) {
                return static_cast<uint8_t>(std::min<uint32_t>(255, ((channel & 0xff) * scale) >> 16));
            };
            out[x] = {straight(word >> 16), straight(word >> 8), straight(word), uint8_t(alpha)};
        }
    }
}

/// Whether a run of words holds anything but clear ones; a premultiplied word is clear only when it is zero.
bool anyDrawn(const uint32_t* words, int count) {
    uint32_t drawn = 0;
    for (int i = 0; i < count; ++i) drawn |= words[i];
    return drawn != 0;
}

}  // namespace

void VectorClip::renderInto(int frame, uint32_t* words, glm::ivec2 size) const {
    rlottie::Surface surface(words, size.x, size.y, size.x * sizeof(uint32_t));
    animation_->lottie->renderSync(std::clamp(frame, 0, frameCount() - 1), surface);
}

Picture VectorClip::render(int frame, int width, int height, Alpha wanted) const {
    if (!animation_ || width <= 0 || height <= 0) return {};
    std::vector<uint32_t> words(static_cast<size_t>(width) * height);
    renderInto(frame, words.data(), {width, height});
    Picture picture(width, height);
    convert(words.data(), width, picture, wanted);
    return picture;
}

VectorClip::Canvas::Part VectorClip::Canvas::draw(const VectorClip& clip, int frame, glm::ivec2 size) {
    if (!clip || size.x <= 0 || size.y <= 0) return {};
    const auto row = [&](int y) { return &words_[static_cast<size_t>(y) * size.x]; };
    // The library clears the whole surface before it draws, so the words are kept only to spare making them anew.
    if (size != size_) {
        words_.resize(static_cast<size_t>(size.x) * size.y);
        size_ = size;
    }
    clip.renderInto(frame, words_.data(), size);

    glm::ivec2 low = size, high{0};
    for (int y = 0; y < size.y; ++y) {
        const uint32_t* words = row(y);
        if (!anyDrawn(words, size.x)) continue;
        int left = 0, right = size.x;
        while (words[left] == 0) ++left;
        while (words[right - 1] == 0) --right;
        low = glm::min(low, {left, y});
        high = glm::max(high, {right, y + 1});
    }
    if (high.x <= low.x) return {};
    const glm::ivec2 from = glm::max(low - 1, glm::ivec2(0));
    const glm::ivec2 to = glm::min(high + 1, size);
    Part part{Picture(to.x - from.x, to.y - from.y), from};
    convert(row(from.y) + from.x, size.x, part.picture, Alpha::Premultiplied);
    return part;
}

void VectorClipPlayer::play(int frame) {
    position_ = std::max(0, frame - 1);
    playing_ = true;
}

void VectorClipPlayer::update() {
    if (!playing_ || !clip) return;
    position_ += clip.frameRate() * Time::delta();
    if (position_ < clip.frameCount()) return;
    if (loop) {
        position_ = std::fmod(position_, clip.frameCount());
    } else {
        position_ = clip.frameCount() - 1;
        playing_ = false;
    }
}

bool VectorClipPlayer::whole() const {
    // A gradient, a fill, a fit or rounded corners are laid over the whole rectangle, which a part cannot stand for.
    return fit != Fit::Stretch || cornerRadius > 0 || fillAmount < 1 || shade.top != shade.bottom;
}

void VectorClipPlayer::paint(Painter& painter, const Rect& rect, Color tint) {
    if (!clip) return Image::paint(painter, rect, tint);
    // Drawn at the size of the pixels it covers: sharper than a larger frame scaled down, and cheaper.
    const Mat4 toScreen = object().worldMatrix();
    const Vec2 scale{glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1]))};
    const glm::ivec2 pixels = painter.pixelsOf(rect.size() * scale);
    if (pixels.x <= 0 || pixels.y <= 0 || !painter.visible(rect)) return;

    if (frame() != drawnFrame_ || pixels != drawnSize_) {
        Picture picture;
        if (whole()) {
            picture = clip.render(frame(), pixels.x, pixels.y, Alpha::Premultiplied);
            part_ = {Vec2(0), Vec2(1)};
        } else {
            VectorClip::Canvas::Part part = canvas_.draw(clip, frame(), pixels);
            const Vec2 size(pixels);
            const Vec2 low(part.topLeft.x, pixels.y - part.topLeft.y - part.picture.height);
            part_ = {low / size, (low + Vec2(part.picture.width, part.picture.height)) / size};
            picture = std::move(part.picture);
        }
        // The texture keeps its colours premultiplied, as the library draws them.
        if (picture.empty()) {
            sprite = {};
        } else if (sprite.texture) {
            sprite.texture->update(std::move(picture), Alpha::Premultiplied);
        } else {
            sprite = Texture::fromPicture(std::move(picture), clip.name(), Alpha::Premultiplied);
        }
        drawnFrame_ = frame();
        drawnSize_ = pixels;
    }
    // A clear frame shows nothing.
    if (!sprite) return;
    Image::paint(painter, {rect.min + part_.min * rect.size(), rect.min + part_.max * rect.size()}, tint);
}

}  // namespace engine
