#pragma once

#include "app/prelude.h"
#include "engine/render/texture.h"

// Pictures from cached bundles, whole and with their pivot at the lower left. A picture that is missing, or whose
// bundle is, is logged and comes back as an empty sprite. The callback is always called, and never inside the call.
namespace app {

struct PictureName {
    std::string bundle;
    std::string name;
};

///     loadPicture({"mascot_icons", "ss0101"}, {this, [this](const Sprite& icon) { image_->sprite = icon; }});
void loadPicture(PictureName picture, Callback<const Sprite&> done);

/// `done` receives one sprite for each name, in their order. Each bundle is opened once.
void loadPictures(std::vector<PictureName> pictures, Callback<const std::vector<Sprite>&> done);

}  // namespace app
