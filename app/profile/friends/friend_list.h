#pragma once

#include "app/profile/side_screen.h"

namespace app {

/// The root of the friend-list scene, whose three tabs are each run by a graph.
class FriendList : public SideScreen {};

/// Shows one of three tab panels, at first the friends.
class TagScript : public Component {
public:
    Ref<Object> friend_, unapproved, search;

    void FriendsTagPush() { showOnly(friend_); }
    void UnapprovedTagPush() { showOnly(unapproved); }
    void SearchTagPush() { showOnly(search); }

private:
    void start() override { FriendsTagPush(); }
    void showOnly(const Ref<Object>& shown);
};

void buildFriendList(Object& root);

}  // namespace app
