#pragma once

#include "engine/core/math.h"
#include "engine/render/text.h"
#include "engine/render/texture.h"

#include <array>
#include <functional>
#include <memory>
#include <span>

namespace engine {

struct DrawList;

/// Brings a picture up to date just before it is drawn, given the parts of it, in its texels, that will show; all of
/// each part when `whole`, and otherwise what changed there since it was last rendered.
using RenderPicture = std::function<void(std::span<const Rect> texels, bool whole)>;

/// Recolours what is drawn: its hue is turned downward by `hue` degrees and its saturation is multiplied. A colour
/// that comes out much brighter is dimmed, so that white text shows on it as it did before.
struct HueShift {
    float hue = 0;
    float saturation = 1;

    Color applyTo(Color color) const;
    bool operator==(const HueShift&) const = default;
};

enum class Blend { Normal, Additive };

/// A colour that runs from the top of a shape to its bottom. A plain colour converts to one.
struct Gradient {
    Color top;
    Color bottom;

    constexpr Gradient(Color color = {}) : top(color), bottom(color) {}
    constexpr Gradient(Color top, Color bottom) : top(top), bottom(bottom) {}
};

struct Vertex {
    Vec2 position{0};
    /// In fractions of the sprite, from its lower left.
    Vec2 uv{0};
    Color color;
};

/// Drawn behind a text: an outline, a shadow, or both. Each is off while its colour is transparent.
struct TextEffect {
    Color outline = Color::clear();
    float outlineWidth = 3;
    Color shadow = Color::clear();
    Vec2 shadowOffset{0, -3};
    float shadowBlur = 4;
};

/// Draws flat things in the order given, in as few batches as it can.
///
/// Shapes are given in local units, y up, and `setTransform` takes them to screen units. Whatever is transparent or
/// clipped away costs next to nothing. Drawing is complete once the painter has been flushed or destroyed.
class Painter {
public:
    /// Draws the 750 × 1334 screen onto a rectangle of the window's pixels, counted from its lower left.
    Painter(glm::ivec2 origin, glm::ivec2 size);

    /// Draws onto a render target, the whole of which stands for `units` screen units.
    explicit Painter(Texture& target, Vec2 units = kScreenSize);

    /// Draws nothing, but gathers into `list` what a screen of `pixels` would show, to be drawn later.
    Painter(DrawList& list, glm::ivec2 pixels);

    ~Painter();

    void setTransform(const Mat4& localToScreen);
    void setHueShift(HueShift shift);
    void setBlend(Blend blend);

    /// Back to no transform, no hue shift and normal blending. Clips stay.
    void reset();

    /// Until the matching `popClip`, draws only inside `screenRect` and the clips around it. The transform does not
    /// apply. Of several clips with rounded corners, the innermost is rounded.
    void pushClip(const Rect& screenRect, float cornerRadius = 0);
    void popClip();
    void popAllClips();

    /// Whether it gathers a draw list rather than drawing.
    bool recording() const;

    /// How many pixels of the surface a size in screen units covers.
    glm::ivec2 pixelsOf(Vec2 size) const;

    /// Whether any of a local rectangle could show through the current clip.
    bool visible(const Rect& rect) const;

    /// Replaces everything inside the current clip with `color`, and resets the depth there.
    void clear(Color color);

    void fill(const Rect& rect, Gradient color);

    /// Stretches a sprite over `rect`, multiplied by `color`. Here and below an empty sprite is plain white.
    void sprite(const Sprite& sprite, const Rect& rect, Gradient color = {});

    /// The same for a rendered picture at its own size, whose jagged edges are smoothed on the way.
    void smoothedSprite(const Sprite& sprite, const Rect& rect);

    /// The same, for a picture that `render` draws: while recording, only once the list is gathered and only where it
    /// shows; otherwise all of it, at once.
    void renderedSprite(const Sprite& sprite, const Rect& rect, RenderPicture render);

    /// Stretches only the middle of a sprite. Its border is drawn `borderScale` units to the pixel, or smaller where
    /// `rect` has no room for that.
    void nineSlice(const Sprite& sprite, const Rect& rect, Gradient color = {}, float borderScale = 1);

    /// Four corners in order round the shape.
    void quad(const Sprite& sprite, const std::array<Vertex, 4>& corners);

    /// Three vertices to a triangle.
    void triangles(const Sprite& sprite, std::span<const Vertex> vertices);

    /// Draws a text with the top left of its box at `topLeft`. The effect fades with the opacity of `color`.
    void text(const TextLayout& layout, Vec2 topLeft, Color color, const TextEffect& effect = {});

    /// Sends what is waiting to the graphics card. Call it before drawing there by other means.
    void flush();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
