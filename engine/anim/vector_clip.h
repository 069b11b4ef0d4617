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

    /// Draws frames again and again into pixels that it keeps, and gives only the part of each that is not clear, so
    /// that what follows a frame (conversion, upload, drawing) costs what its shapes cover, not the whole of its size.
    class Canvas {
    public:
        /// The part of a frame that is not clear, premultiplied, with a clear pixel around it for the filtering; and
        /// where its top left lies in the whole frame. Empty when nothing shows.
        struct Part {
            Picture picture;
            glm::ivec2 topLeft{0};
        };

        /// A frame past the last shows the last.
        Part draw(const VectorClip& clip, int frame, glm::ivec2 size);

    private:
        /// Premultiplied ARGB words, as the library draws them.
        std::vector<uint32_t> words_;
        glm::ivec2 size_{0};
    };

private:
    void renderInto(int frame, uint32_t* words, glm::ivec2 size) const;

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
    bool whole() const;

    VectorClip::Canvas canvas_;
    int drawnFrame_ = -1;
    glm::ivec2 drawnSize_{0};
    /// Where the shown part of the frame lies in it, in fractions from the lower left.
    Rect part_;
};

}  // namespace engine
