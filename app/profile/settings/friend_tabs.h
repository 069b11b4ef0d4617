#pragma once

#include "app/frame/events/velmor_behaviour.h"
#include "engine/assets/bundle.h"
#include "engine/ui/text.h"

// The rows and the profile pop-up of the settings screen's three friend tabs, which `Option` fills.
namespace app {

class Option;

/// Another user, as a row holds them and hands them to the pop-up.
struct ShownPerson {
    std::string us_name, hitokoto, chara_id, mascot_id, area;
    /// The favourite month.
    int birthday = 0;
};

/// Approving and declining a received request, the same from its row and from the pop-up.
template <class Base>
class RequestAnswers : public Base {
public:
    /// Carries `Option`.
    Ref<Object> option;

    void Syounin_bt();
    void Friend_Approval();
    void Approval_getJson(const std::string& json);
    /// Buys more places, or with too few diamonds offers the shop. The user then has to approve again.
    void Send_Dia();
    void getBayJson();
    void Friend_Rejection();
    void Rejection_getJson();
    void Pop_c() {}

protected:
    virtual const std::string& personName() const = 0;
    virtual std::optional<int> personId() const = 0;
    /// Has the tab with that index built anew after something was done.
    virtual void rebuild(int tab);

    void confirm(std::string_view afterName, std::string_view title, Callback<> yes);
    void announce(std::string_view afterName);
    void post(std::string kind, Callback<const std::string&> reply);
};

/// The profile pop-up. Its fields are overwritten each time it opens.
class Friend_popOP : public RequestAnswers<VelmorBehaviour>, public ShownPerson {
public:
    enum Mode { kStranger, kAsking, kFriend };

    Ref<Text> _username, _birthmonth, _useraria, _hitokoto;
    int us_id = 0;
    /// A `Mode`; any other number counts as `kStranger`.
    int mode = kStranger;
    Ref<Object> pop_can;
    /// The buttons for a friend, for a user who is asking, and for a stranger.
    Ref<Object> flbt, rebt, shbt;

    /// Takes a person in. False, and nothing changes, when `id` is no number.
    bool take(const ShownPerson& person, std::string_view id, int relation);
    /// Shows `popUp` with the person taken last.
    void open(Object& popUp);

    void Change_bt();
    void Profile_Load();
    void AssetLoadTalentIcon();
    void AssetLoadMascotIcon(const std::shared_ptr<Bundle>& bundle);
    void Pop_close() { pop_can->setActive(false); }

    void Sinsei_bt();
    void Friend_Request();
    void Request_getJson();
    void Kaijyo_bt();
    void Friend_Cancel();
    void Cancel_getJson();

private:
    const std::string& personName() const override { return us_name; }
    std::optional<int> personId() const override { return us_id; }
    void rebuild(int tab) override;
};

/// What the rows of both lists hold.
struct PersonRow : ShownPerson {
    void openProfile(Friend_popOP::Mode mode) const;

    std::string user_id;
    /// The pop-up to show, and the object that carries its `Friend_popOP`.
    Ref<Object> fl_pop, friend_pop;
};

/// A friend's row.
class Friendls_BtOP : public EventDispatcher, public PersonRow {
public:
    void Fls_Click() { openProfile(Friend_popOP::kFriend); }
};

/// A received request's row.
class Requestedls_BtOP : public RequestAnswers<EventDispatcher>, public PersonRow {
public:
    void Rls_Click() { openProfile(Friend_popOP::kAsking); }

private:
    const std::string& personName() const override { return us_name; }
    std::optional<int> personId() const override;
};

/// Fills in `option.Friend_view`, and adds the pop-up to the screen.
void buildFriendTabs(Option& option);

}  // namespace app
