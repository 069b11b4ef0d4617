#pragma once

#include "app/prelude.h"
#include "engine/ui/image.h"

namespace app {

/// Asks the favourite talent's interface bundle for the picture called `prefix` and the talent's code.
void loadFavouritePicture(std::string_view prefix, Callback<const Sprite&> done);

/// Puts a picture from the interface bundle, which is in the talent's colour already, in place of a tinted default.
/// An empty one changes nothing.
void showFavouritePicture(Image& image, const Sprite& picture);

/// On the header: gives the bar the favourite talent's picture. `initflag` goes up once that is done, or once it is
/// clear that there is none.
class HeaderSystem_Init : public Component {
public:
    Ref<Object> _headerbar;
    bool initflag = false;

private:
    void start() override;
    void AssetLoadTalentHeader(const Sprite& picture);
};

/// Shows the favourite talent's puzzle icon on its object's image.
class CharacterIconCreate : public Component {
public:
    /// `TITLE` draws nothing.
    enum class SET_TALENT_ICON_SCENE { TITLE, GAME };

    SET_TALENT_ICON_SCENE sceneType = SET_TALENT_ICON_SCENE::GAME;
    Ref<Image> imageIcon;

private:
    void start() override;
    void show(const Sprite& picture);
};

}  // namespace app
