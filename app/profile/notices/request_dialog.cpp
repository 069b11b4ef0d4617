/*
 * Shows one received friend request as a profile card and sends the user's answer.
 * `buildRequestDialog` wires the widgets and buttons, `setProfile` stores the notice, and `start`
 * copies it into the widgets and begins loading the two icons. Both answers go to the same
 * endpoint and end in `settle`, which removes the notice's row and the dialog. The exception is an
 * approval that meets a full friend list: it offers more places instead and leaves row and dialog
 * standing.
 */
#include "app/profile/notices/request_dialog.h"

#include "app/backend/api/api.h"
#include "app/profile/friends/friend_places.h"
#include "app/profile/friends/friend_records.h"
#include "app/profile/friends/profile_card.h"
#include "app/profile/roster/icons.h"

namespace app {

// Stores its arguments and touches no widget, so it has to run before `start`, which reads them.
void PopUpProfileController::setProfile(std::string_view talentID, std::string_view mascotID,
                                        const FriendsInfoData& notice, Ref<Object> boxobj) {
    _talentID = talentID;
    _mascotID = mascotID;
    data = notice;
    _boxobj = std::move(boxobj);
}

void PopUpProfileController::start() {
    _username->text = data.friendName;
    _birthday->text = monthText(data.birthdayMonth);
    _area->text = data.area;
    _comment->text = data.greeting;
    icons::loadTalentBundle(_talentID, {this, &PopUpProfileController::AssetLoadTalentIcon});
}

void PopUpProfileController::AssetLoadTalentIcon(const std::shared_ptr<Bundle>& bundle) {
    _talent->sprite = icons::talent(bundle, _talentID);
    // Asked for once the talent's picture is set, so the two loads run one after the other.
    icons::loadMascotBundle({this, &PopUpProfileController::AssetLoadMascotIcon});
}

void PopUpProfileController::AssetLoadMascotIcon(const std::shared_ptr<Bundle>& bundle) {
    _mascot->sprite = icons::mascot(bundle, _mascotID);
}

void PopUpProfileController::Friend_Approval() {
    api::post("friend", Fl_SendCodeRequestJson{"approval", data.friendId},
              {this, &PopUpProfileController::Approval_getJson});
    se.OkButton();
}

void PopUpProfileController::Friend_Rejection() {
    api::post("friend", Fl_SendCodeRequestJson{"rejection", data.friendId},
              {this, &PopUpProfileController::Rejection_getJson});
    se.NoButton();
}

void PopUpProfileController::Approval_getJson(const std::string& json) {
    const auto check = json::read<F_Check>(json);
    // A full list skips `settle`, so the request can still be answered from this dialog.
    if (!check.listFull()) return settle();
    friendPlaces::offer(check.message, {this, [this] { showPlacesBought(object().child("friend_profile")); }});
}

void PopUpProfileController::settle() {
    // The row goes first, because `CloseWindow` destroys the object that carries this controller.
    if (_boxobj) _boxobj->destroy();
    CloseWindow();
}

void buildRequestDialog(Object& dialog) {
    using Controller = PopUpProfileController;
    kit::addDialog(dialog, "フレンド申請", kProfileCardSize);
    auto& controller = dialog.add<Controller>();
    const ProfileCard card = buildProfileCard(dialog);
    controller._talent = card.talent;
    controller._mascot = card.mascot;
    controller._username = card.name;
    controller._birthday = card.month;
    controller._area = card.area;
    controller._comment = card.greeting;
    addRelationButtons(card.body, {.approve = {&controller, &Controller::Friend_Approval},
                                   .decline = {&controller, &Controller::Friend_Rejection}});
    card.body.child("rebt_view").setActive(true);
    kit::closeButton(dialog, {&controller, &Controller::CloseWindow});
}

}  // namespace app
