#include "engine/anim/vector_clip.h"

#include <array>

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

Picture VectorClip::render(int frame, int width, int height, Alpha wanted) const {
    if (!animation_ || width <= 0 || height <= 0) return {};
    std::vector<uint32_t> buffer(static_cast<size_t>(width) * height);
    rlottie::Surface surface(buffer.data(), width, height, width * sizeof(uint32_t));
    animation_->lottie->renderSync(std::clamp(frame, 0, frameCount() - 1), surface);

    // The library writes premultiplied ARGB words. Most pixels of a frame are either clear or solid; for straight
    // alpha the rest divide by their alpha through a table of reciprocals, since a frame is a million pixels.
    static const std::array<uint32_t, 256> reciprocal = [] {
        std::array<uint32_t, 256> table{};
        for (uint32_t alpha = 1; alpha < 256; ++alpha) table[alpha] = ((255u << 16) + alpha - 1) / alpha;
        return table;
    }();
    Picture picture(width, height);
    for (size_t i = 0; i < buffer.size(); ++i) {
        const uint32_t word = buffer[i];
        const uint32_t alpha = word >> 24;
        if (alpha == 0) continue;
        if (alpha == 255 || wanted == Alpha::Premultiplied) {
            picture.pixels[i] = {uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), uint8_t(alpha)};
            continue;
        }
        const auto straight = [scale = reciprocal[alpha]](uint32_t channel) {
            return static_cast<uint8_t>(std::min<uint32_t>(255, ((channel & 0xff) * scale) >> 16));
        };
        picture.pixels[i] = {straight(word >> 16), straight(word >> 8), straight(word), uint8_t(alpha)};
    }
    return picture;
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

void VectorClipPlayer::paint(Painter& painter, const Rect& rect, Color tint) {
    const Vec2 pixels = glm::round(rect.size());
    if (clip && (frame() != drawnFrame_ || pixels != drawnSize_)) {
        // The texture keeps its colours premultiplied, as the library draws them.
        Picture picture =
            clip.render(frame(), static_cast<int>(pixels.x), static_cast<int>(pixels.y), Alpha::Premultiplied);
        if (sprite.texture && pixels == drawnSize_) {
            sprite.texture->update(std::move(picture), Alpha::Premultiplied);
        } else {
            sprite = Texture::fromPicture(std::move(picture), clip.name(), Alpha::Premultiplied);
        }
        drawnFrame_ = frame();
        drawnSize_ = pixels;
    }
    Image::paint(painter, rect, tint);
}

}  // namespace engine
