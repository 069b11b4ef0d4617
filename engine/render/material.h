#pragma once

#include "engine/render/texture.h"

#include <optional>

namespace engine {

/// How a surface of the 3D world is coloured and laid over what is behind it. A cheap value.
struct Material {
    enum class Mode {
        Opaque,
        Cutout,       ///< Opaque, with holes where the opacity is below a half.
        Fade,         ///< Blended by its opacity.
        Transparent,  ///< Likewise, with the colour multiplied by the opacity beforehand.
    };
    enum class Factor { Zero = 0, One = 1, SourceAlpha = 5, OneMinusSourceAlpha = 10 };

    static constexpr int kOwnQueue = -1;
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kCutoutQueue = 2450;
    /// From here on, surfaces are drawn from far to near.
    static constexpr int kBlendedQueue = 3000;

    Color color;
    std::shared_ptr<Texture> mainTexture;
    /// Shaded in two tones by a light at the viewer's upper left.
    bool lit = true;
    bool doubleSided = false;
    /// The width of the line round it, in the mesh's units. Only surfaces that write depth have one.
    float outline = 0;
    /// Without one, a dark shade of the surface's colour.
    std::optional<Color> outlineColor;

    // What `setMode` sets.
    Mode mode = Mode::Opaque;
    std::string_view renderType;
    Factor srcBlend = Factor::One;
    Factor dstBlend = Factor::Zero;
    bool zWrite = true;
    bool alphaTest = false;
    bool alphaBlend = false;
    bool alphaPremultiply = false;
    /// Lower queues are drawn first.
    int renderQueue = kOwnQueue;

    void setMode(Mode next);
    int queue() const { return renderQueue == kOwnQueue ? kOpaqueQueue : renderQueue; }
};

}  // namespace engine
