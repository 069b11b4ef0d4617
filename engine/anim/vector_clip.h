#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_type.h"
#include "engine/ui/image.h"

namespace engine {

/// A vector animation in the Lottie format: shapes that move over numbered frames. A cheap value; empty when made by
/// default or from a file that is no such animation.
class VectorClip {
public:
    static VectorClip fromJson(std::string json, std::string name = {});

    explicit operator bool() const { return animation_ != nullptr; }
    const std::string& name() const { return name_; }
    int frameCount() const;
    /// Frames a second.
    double frameRate() const;
    /// The size it was drawn for.
    Vec2 size() const;

    /// One frame at a size of its own; a frame past the last shows the last.
    Picture render(int frame, int width, int height, Alpha alpha = Alpha::Straight) const;

    bool shared() const { return animation_.use_count() > 1; }

private:
    struct Animation;
    std::shared_ptr<Animation> animation_;
    std::string name_;
};

template <>
struct AssetType<VectorClip> {
    static constexpr std::string_view kExtensions[] = {".json"};
    static VectorClip decode(std::string file, std::string name) {
        return VectorClip::fromJson(std::move(file), std::move(name));
    }
    static bool shared(const VectorClip& clip) { return clip.shared(); }
};

/// Plays a `VectorClip` in its object's rectangle, as an `Image` would show a picture.
///
/// It counts the clip's frames in the clip's own rate from the step in which it is played, and draws a frame only when
/// the screen is drawn, so a clip that nobody sees costs nothing.
class VectorClipPlayer : public Image {
public:
    VectorClip clip;
    bool loop = false;

    /// From `frame`, counted from 1 as the clip's tools count them.
    void play(int frame = 1);
    /// Holds the frame that shows.
    void stop() { playing_ = false; }
    bool playing() const { return playing_; }
    /// From 0.
    int frame() const { return static_cast<int>(position_); }

    void paint(Painter& painter, const Rect& rect, Color tint) override;

private:
    void update() override;

    double position_ = 0;
    bool playing_ = false;
    int drawnFrame_ = -1;
    Vec2 drawnSize_{0};
};

}  // namespace engine
