#pragma once

#include "app/frame/dialog/dialog_content.h"
#include "app/frame/sound/sound_manager.h"
#include "app/profile/notices/pop_up_info.h"

namespace app {

/// The dialog for one received friend request. An answer that the server accepts removes the notice's row and closes
/// it.
class PopUpProfileController : public Component, public ProfileContent {
public:
    Ref<Image> _talent, _mascot;
    Ref<Text> _username, _birthday, _area, _comment;

    std::string _talentID, _mascotID;
    FriendsInfoData data;
    /// The notice's row.
    Ref<Object> _boxobj;
    SoundEffecter se;

    void setProfile(std::string_view talentID, std::string_view mascotID, const FriendsInfoData& notice,
                    Ref<Object> boxobj) override;

    void Friend_Approval();
    void Friend_Rejection();
    void CloseWindow() { object().destroy(); }

private:
    void start() override;
    void AssetLoadTalentIcon(const std::shared_ptr<Bundle>& bundle);
    void AssetLoadMascotIcon(const std::shared_ptr<Bundle>& bundle);
    void Approval_getJson(const std::string& json);
    void Rejection_getJson() { settle(); }
    void settle();
};

void buildRequestDialog(Object& dialog);

}  // namespace app
