/*
 * Puts pictures of the user's favourite character on the header bar and on icons. Both components
 * go through `loadFavouritePicture`, which adds the character's id to a prefix and delivers the
 * sprite to a callback.
 */
#include "app/frame/header/header_system.h"

#include "app/backend/bundles/bundle_cache.h"
#include "app/backend/bundles/pictures.h"
#include "app/frame/components/tint.h"
#include "app/frame/state/status_keeper.h"
#include "common/roster.h"

namespace app {

void loadFavouritePicture(std::string_view prefix, Callback<const Sprite&> done) {
    // With the prefix "header_" and the id "12", the picture asked for is "header_12".
    loadPicture({std::string(bundleCache::kInterfaceBundle), std::string(prefix) + StatusKeeper::CharaId},
                std::move(done));
}

void showFavouritePicture(Image& image, const Sprite& picture) {
    // An empty picture leaves the image and its tint as they were.
    if (!picture) return;
    image.sprite = picture;
    UI_ColorInit::untint(image);
}

void HeaderSystem_Init::start() {
    const std::string& name = StatusKeeper::UserName;
    const bool unregistered = name == "unkown" || name == "unkownunkown" || name == StatusKeeper::kUnknownName;
    if (unregistered) logs::debug("ID NOMBER IS 0000");
    // True at once when there is no picture to load; otherwise it turns true when the load calls
    // back, even with an empty picture.
    initflag = unregistered || StatusKeeper::CharaId == common::kNoTalent;
    if (!initflag) loadFavouritePicture("header_", {this, &HeaderSystem_Init::AssetLoadTalentHeader});
}

void HeaderSystem_Init::AssetLoadTalentHeader(const Sprite& picture) {
    showFavouritePicture(_headerbar->get<Image>(), picture);
    initflag = true;
}

void CharacterIconCreate::start() {
    imageIcon = object().get<Image>();
    loadFavouritePicture("pz_", {this, &CharacterIconCreate::show});
}

void CharacterIconCreate::show(const Sprite& picture) {
    // For other scene types the loaded picture is ignored.
    if (sceneType != SET_TALENT_ICON_SCENE::GAME) return;
    showFavouritePicture(*imageIcon, picture);
    imageIcon->fit = Image::Fit::Contain;
}

}  // namespace app
