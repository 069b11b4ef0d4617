#pragma once

#include "app/backend/api/records.h"
#include "app/dressup/items/owned_items.h"

namespace app {

/// Leaves the dress-up and closet screens, and saves first if the user wants to.
///
/// The way to the room begins as soon as the outfits are stored. While the screen fades, the last doll that has a
/// body becomes the profile's mascot and is photographed.
class BackScene : public Component {
public:
    RomEntry roomEntry;
    /// The length of the last owned list that was searched.
    int max = 0;
    ProfileSetJson profileSetJson;
    /// Carries `InitScreenShot`; without it no photograph is taken.
    Ref<Object> screenshot;

    void PushButton();
    void Back();
    void EndDollesUpScene();

private:
    void ValuerRoomEntry();
    void onOutfitsStored();
    void onProfileStored();

    /// The doll whose body type goes on the profile, if any has one.
    std::optional<int> profileDoll_;
};

}  // namespace app
