#pragma once

#include "app/backend/api/request_action.h"
#include "app/frame/components/text_target.h"
#include "app/profile/friends/friend_records.h"

namespace app {

/// A graph's action that posts "friend", or counts the list that the last such request brought.
///
/// The kinds about one user read the id from the text control, and wait for as long as that holds no number.
class FriendProcess : public RequestAction, public TextTarget {
public:
    enum class FRIEND_PROCESS_KIND {
        FRIEND_REQUEST,
        REJECTION,
        LIST,
        REQUEST_LIST,
        SET_FRIENDS_NUM,
        FRIEND_REQUEST_NUM,
        APPROVAL,
    };

    /// Sent to the machine when an approval finds the user's list full; `offer` then holds the server's message.
    static constexpr std::string_view kListFull = "LIST_FULL";

    static inline FriendArrayList friendList;

    explicit FriendProcess(FRIEND_PROCESS_KIND kind) : friendProcessKind(kind) {}

    FRIEND_PROCESS_KIND friendProcessKind;
    graph::Variable<int> frindNum;
    graph::Variable<std::string> offer;

private:
    bool ready() override;
    void Set() override;
    void getJson(const std::string& text) override;

    int friendId_ = 0;
};

/// The states in which a graph does something about one user, and the events that lead to them from "Idle".
struct RelationStates {
    static constexpr const char* kRequest = "REQUEST";
    static constexpr const char* kApprove = "APPROVE";
    static constexpr const char* kDecline = "DECLINE";
    /// Asks first.
    static constexpr const char* kRemove = "REMOVE";

    void addTo(graph::Machine& machine) const;

    /// The object whose text is that user's id.
    graph::Variable<Ref<Object>> id;
    /// Tells the user what was done.
    std::function<void(const char* text)> tell;
    /// Tells the user that more places were bought.
    std::function<void()> bought;
    /// The state that follows a change of the relation. Anything else leads back to "Idle".
    std::string changed;
};

}  // namespace app
