/*
 * Sends the friend requests of a graph and builds the states around them. RelationStates::addTo
 * gives each event a state of the same name, in which a FriendProcess posts, the result is told,
 * and the graph goes on to `changed`. An approval that finds the list full leads instead to an
 * offer of more places.
 */
#include "app/profile/friends/friend_process.h"

#include "app/frame/dialog/graph_actions.h"
#include "app/profile/friends/friend_places.h"
#include "platform/text.h"

namespace app {

using enum FriendProcess::FRIEND_PROCESS_KIND;

bool FriendProcess::ready() {
    // The other kinds name no user, so they need no id and can run at once.
    if (friendProcessKind != FRIEND_REQUEST && friendProcessKind != REJECTION && friendProcessKind != APPROVAL)
        return true;
    const auto id = takeText() ? text::parseInt(uiText->text) : std::nullopt;
    friendId_ = id.value_or(0);
    return id.has_value();
}

void FriendProcess::Set() {
    const auto send = [this](std::string kind) { post("friend", SendCodeRequestJson{std::move(kind), friendId_}); };
    switch (friendProcessKind) {
        case FRIEND_REQUEST: return send("friendRequest");
        case REJECTION: return send("rejection");
        case APPROVAL: return send("approval");
        case LIST: return send("list");
        case REQUEST_LIST: return send("requestList");
        case SET_FRIENDS_NUM:
        // Sends nothing. Both kinds count the list that the last "list" or "requestList" left in
        // the shared `friendList`.
        case FRIEND_REQUEST_NUM: *frindNum = static_cast<int>(friendList.friends.size());
    }
}

void FriendProcess::getJson(const std::string& text) {
    if (friendProcessKind == LIST || friendProcessKind == REQUEST_LIST) {
        friendList = json::read<FriendArrayList>(text);
    } else if (const auto check = json::read<F_Check>(text); check.listFull()) {
        *offer = check.message;
        machine().send(kListFull);
    }
}

// The caller must give the machine a state named by `changed`, before or after this call.
void RelationStates::addTo(graph::Machine& machine) const {
    const auto offer = machine.variable<std::string>("offer");
    const auto addRequest = [&](const char* event, FriendProcess::FRIEND_PROCESS_KIND kind, const char* done) {
        machine.state("Idle").on(event, event);
        graph::State& state = machine.state(event);
        auto& process = state.add<FriendProcess>(kind);
        process.gameObject = id;
        process.offer = offer;
        // `tell` is copied into the state, since the RelationStates may be a local of the caller
        // that is gone when the state runs.
        state.call([tell = tell, done] { tell(done); }).then(changed);
        state.on(RequestAction::kFailed, "Idle").on(FriendProcess::kListFull, "Offer");
    };
    constexpr const char* kRemovalConfirmed = "REMOVE_YES";
    addRequest(kRequest, FRIEND_REQUEST, "フレンド申請しました。");
    addRequest(kApprove, APPROVAL, "フレンドになりました。");
    addRequest(kDecline, REJECTION, "申請をおことわりしました。");
    // Removing a friend posts the same "rejection" as declining a request. Only the text differs.
    addRequest(kRemovalConfirmed, REJECTION, "フレンドを解除しました。");

    machine.state("Idle").on(kRemove, "Confirm");
    // The answer comes back as the event "REMOVE_YES", for which "Idle" has the transition.
    // Without a yes nothing is posted.
    auto& question = machine.state("Confirm").then("Idle").add<PopUpConnection>();
    question.popUpKind = PopUpConnection::POPUP_KIND::FlagOnChoice;
    question.text = "フレンド登録を解除しますか？";
    question.title = "FRIEND";
    question.obj = machine.object();
    question.FSMreferenceName = machine.name();
    question.eventText = kRemovalConfirmed;

    const Callback<> onBought{&machine, bought};
    // Buying does not repeat the approval: the graph is back in "Idle", and the user has to
    // approve again.
    machine.state("Offer").call([offer, onBought] { friendPlaces::offer(*offer, onBought); }).then("Idle");
}

}  // namespace app
