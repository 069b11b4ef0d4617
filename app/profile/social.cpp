/*
 * Pairs each name with the function that builds it, scenes through scenes::define and dialogs
 * through templates::define. The builders are handed over as functions and not called here. A
 * scene or dialog has to be asked for by exactly the name given here.
 */
#include "app/profile/social.h"

#include "app/profile/footprints/foot_box.h"
#include "app/profile/friends/friend_list.h"
#include "app/profile/gifts/gift_box.h"
#include "app/profile/notices/pop_up_info.h"
#include "app/profile/notices/request_dialog.h"
#include "app/profile/pickers/camera_talent_pick.h"
#include "app/profile/settings/option.h"
#include "app/profile/settings/option_pickers.h"

namespace app {

void registerSocial() {
    scenes::define("Option", buildOption);
    scenes::define("OptionTalentPick", buildOptionTalentPick);
    scenes::define("OptionMascotPick", buildOptionMascotPick);
    scenes::define("FriendList", buildFriendList);
    scenes::define("Gift", buildGiftScene);
    scenes::define("CameraTalentPick", buildCameraTalentPick);

    templates::define("PopUp/PopUpInfo2", buildInfoDialog);
    templates::define("PopUp/pop_can", buildRequestDialog);
    templates::define("PopUp/PopUpGift3", buildGiftDialog);
    templates::define("PopUp/FootPopUp", buildFootBox);
}

}  // namespace app
