#pragma once

#include "engine/core/math.h"
#include "platform/picture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using platform::Picture;

/// How a picture's colours stand to its alpha: as they are seen (straight), or already multiplied by it.
enum class Alpha { Straight, Premultiplied };

/// A picture to draw with, or to draw into. Main thread only.
///
/// Its size is known at once. The pixels reach the graphics card when it is first drawn and are then let go, so a
/// texture that is never drawn needs no graphics context.
class Texture {
public:
    /// From the bytes of a PNG or JPEG file; null when they are neither. Damage found later leaves it transparent.
    static std::shared_ptr<Texture> fromFile(std::string file, std::string name = {});

    /// Null for an empty picture.
    static std::shared_ptr<Texture> fromPicture(Picture picture, std::string name = {}, Alpha alpha = Alpha::Straight);

    /// A transparent surface with a depth buffer, for a `Painter` or a camera to draw into.
    static std::shared_ptr<Texture> renderTarget(int width, int height);

    /// How many textures exist.
    static int liveCount();

    /// A number never handed out before, for telling apart the states of whatever a picture is drawn from.
    static uint64_t newStamp();

    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {width_, height_}; }
    const std::string& name() const { return name_; }

    /// New whenever the pixels may have changed: with new ones, or once drawn into. No two textures share one.
    uint64_t stamp() const { return stamp_; }

    /// Replaces the pixels, and the size with them. For pictures that change often, such as a camera's.
    void update(Picture picture, Alpha alpha = Alpha::Straight);

    /// The pixels as the card holds them, which are quick to have; `finish` turns them into a picture on any thread.
    class Readback {
    public:
        Picture finish() &&;

    private:
        friend class Texture;
        explicit Readback(Picture stored) : stored_(std::move(stored)) {}
        /// Bottom row first, with colours multiplied by their alpha.
        Picture stored_;
    };

    /// The pixels as they are now.
    Picture read() { return readBack().finish(); }
    Readback readBack();

    /// What the renderer can save on, found by looking at the pixels.
    struct Traits {
        /// No pixel lets anything through.
        bool opaque = false;
        /// No pixel has a hue.
        bool grey = false;
        /// A region about the centre, in fractions from the lower left, whose pixels are all `coreColor`.
        Rect core;
        Color coreColor;
        /// The part, in fractions from the lower left, outside which every pixel is clear, with a pixel to spare for
        /// the filtering.
        Rect shown{{0, 0}, {1, 1}};
    };

    /// For the renderer. Uploads the pixels if that has not happened yet.
    const Traits& traits();

    /// For the renderer: binds it to the active texture unit, premultiplied and with its first row at the bottom.
    /// Smaller copies are made and sampled only where it is `minified`.
    void bind(bool minified);

    /// For the renderer: says that since the stamp `from` only `parts` of a render target changed, in its pixels.
    void setChangedParts(uint64_t from, std::vector<Rect> parts);
    /// The parts that changed since the stamp `from`, if that is known.
    const std::vector<Rect>* changedSince(uint64_t from) const {
        return from == changedFrom_ && changedFrom_ != 0 ? &changedParts_ : nullptr;
    }

    /// For the renderer: copies `part` of a render target, in its pixels, onto the window's, or those of the render
    /// target `onto`, with this one's lower left at `origin`.
    void copyTo(glm::ivec2 origin, const Rect& part, Texture* onto = nullptr);

    /// For the renderer: gives `part` of the render target being drawn into the colour and depth that another one of
    /// the same size has there.
    void copyDrawingFrom(Texture& other, const Rect& part);

    /// For the renderer: makes a render target the one that is drawn into. `opaque` promises that every pixel will be.
    void bindAsTarget(bool opaque = false);

private:
    struct Source;

    Texture(int width, int height, std::string name);
    void upload();
    void attachFramebuffer();

    int width_;
    int height_;
    std::string name_;
    uint64_t stamp_ = newStamp();
    /// The stamp since which only `changedParts_` changed; 0 when that is not known.
    uint64_t changedFrom_ = 0;
    std::vector<Rect> changedParts_;
    /// The pixels until they are uploaded.
    std::shared_ptr<Source> source_;
    Traits traits_;
    unsigned handle_ = 0;
    /// The size of the storage on the graphics card, which a picture of the same size is copied into.
    glm::ivec2 stored_{0};
    unsigned framebuffer_ = 0;
    unsigned depthBuffer_ = 0;
    bool mipmapsCurrent_ = false;
    bool samplesMipmaps_ = false;
};

/// The widths in pixels of the edges that keep their size when a sprite is stretched.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;

    static constexpr Border all(float width) { return {width, width, width, width}; }
    constexpr bool operator==(const Border&) const = default;
};

/// A texture or a part of one. A cheap value; empty when made by default.
struct Sprite {
    std::shared_ptr<Texture> texture;
    /// The part shown, in fractions of the texture from its lower left.
    Rect region{{0, 0}, {1, 1}};
    /// The point that sits at a sprite renderer's position, in fractions of the sprite from its lower left.
    Vec2 pivot{0.5f};
    Border border;
    /// How many pixels make one unit of the world.
    float pixelsPerUnit = 100;

    Sprite() = default;
    Sprite(std::shared_ptr<Texture> texture) : texture(std::move(texture)) {}

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// In pixels; zero when empty.
    Vec2 size() const { return texture ? texture->size() * region.size() : Vec2{0}; }

    /// The name it was loaded by, without folders; empty when it has none.
    std::string name() const { return texture ? texture->name() : std::string{}; }

    /// The part of this sprite within `pixels`, counted from its lower left.
    Sprite part(const Rect& pixels) const;

    Sprite withBorder(Border edges) const;
    Sprite withPivot(Vec2 point) const;
};

}  // namespace engine
