#pragma once

#include "engine/render/camera.h"

namespace engine {

/// Centred lines of text in the 3D world, read from the object's −z side. Lengths are the object's own.
class TextMesh : public Renderer {
public:
    std::string text;
    float characterSize = 1;
    /// The text shrinks to fit it.
    Vec2 box{1000};
    Color color;

    void submit(Stage& stage) override;

private:
    std::string drawnText_;
    Color drawnColor_;
    std::shared_ptr<Texture> picture_;
};

}  // namespace engine
