/*
 * Asks the user with the server's message and, on yes, posts "friendplus" and calls `bought` from
 * the reply. Both steps are bound to the dialog service, not to the caller.
 */
#include "app/profile/friends/friend_places.h"

#include "app/backend/api/api.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/profile/friends/friend_records.h"

namespace app::friendPlaces {

void offer(std::string_view message, Callback<> bought) {
    auto& dialogs = PopUpManager::Instance();
    const auto buy = [&dialogs, bought] {
        api::post("friendplus", FriendBuyJson{}, {&dialogs, [bought] { bought(); }});
    };
    dialogs.PopUpChoice(message, "", {}, {&dialogs, buy}, {}, Vec3(0), true);
}

}  // namespace app::friendPlaces
