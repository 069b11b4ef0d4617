#pragma once

#include <functional>

#include "engine/render/screen.h"

namespace bench {

/// A screen to draw into without a window.
class Surface {
public:
    /// Returns when the picture is finished: reading one pixel that is made from it has the rasteriser do all of it.
    void draw(const std::function<void(engine::Painter&)>& paint) const {
        engine::Painter painter(*screen_);
        paint(painter);
        painter.flush();
        finish(screen_);
    }

    /// The whole screen as the app draws it when it must draw all of it: gathered, and then drawn where it shows.
    void drawWhole() const {
        kept_.update(glm::ivec2(engine::kScreenSize), true);
        finish(kept_.picture());
    }

private:
    void finish(const std::shared_ptr<engine::Texture>& picture) const {
        engine::Painter(*pixel_, {1, 1}).sprite(engine::Sprite(picture).part({{0, 0}, {1, 1}}), {{0, 0}, {1, 1}});
        pixel_->read();
    }

    mutable engine::KeptScreen kept_;
    std::shared_ptr<engine::Texture> screen_ =
        engine::Texture::renderTarget(engine::kScreenWidth, engine::kScreenHeight);
    std::shared_ptr<engine::Texture> pixel_ = engine::Texture::renderTarget(1, 1);
};

}  // namespace bench
