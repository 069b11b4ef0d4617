// The part of `Option` that opens and fills the three friend tabs.

#include "app/backend/api/api.h"
#include "app/frame/state/status_keeper.h"
#include "app/profile/friends/friend_records.h"
#include "app/profile/friends/profile_card.h"
#include "app/profile/roster/icons.h"
#include "app/profile/roster/talent_data_conveter.h"
#include "app/profile/settings/friend_tabs.h"
#include "app/profile/settings/option.h"
#include "platform/clipboard.h"
#include "platform/text.h"

namespace app {

void Option::openFriendTab(int tab) {
    constexpr void (Option::*kOpen[])() = {&Option::F_panelUP, &Option::Ref_PanelUP, &Option::Shf_PanelUP};
    (this->*kOpen[tab])();
}

void Option::showFriendTab(Object& tab, FriendTab index) {
    Fls_reset();
    re_tx->setActive(false);
    openSection(*Friend_view, "FRIEND LIST");
    tab.setActive(true);
    if (const auto note = tab.findChild("Empty")) note->setActive(false);
    Friend_view->child("fltx_view").setActive(index == kListTab);
    Friend_view->child("Tabs").get<kit::Tabs>().select(index);
    fi_bt->setActive(index == kListTab);
    re_bt->setActive(index == kRequestTab);
    sh_bt->setActive(index == kSearchTab);
}

void Option::askForTab(std::string_view request, std::string kind, int friendId,
                       void (Option::*handler)(const std::string&)) {
    // The reply belongs to the loader, which is replaced whenever a tab is emptied.
    api::post(request, Friend_SendCodeRequestJson{std::move(kind), friendId},
              {_assetBundleLoader.get(), [this, handler](const std::string& json) { (this->*handler)(json); }});
}

void Option::F_panelUP() {
    if (fl_view->active()) return;
    showFriendTab(*fl_view, kListTab);
    askForTab("friend", "list", 0, &Option::Fls_getJson);
}

void Option::Ref_PanelUP() {
    if (re_view->active()) return;
    showFriendTab(*re_view, kRequestTab);
    askForTab("friend", "requestList", 0, &Option::Rls_getJson);
}

void Option::Shf_PanelUP() {
    if (sh_view->active()) return;
    showFriendTab(*sh_view, kSearchTab);
    sh_view->child("my_id/my_idtx").get<Text>().text = StatusKeeper::UserID;
}

void Option::Id_Copy() { clipboard::setText(StatusKeeper::UserID); }

void Option::Sh_Friend() {
    showFriendTab(*sh_view, kSearchTab);
    const auto id = text::parseInt(sh_view->descendant("sh_Text").get<Text>().text);
    if (id) askForTab("friendserch", "", *id, &Option::Sh_getJson);
}

void Option::Fls_reset() {
    for (const auto& row : std::exchange(fls, {})) row->destroy();
    f_list.clear();
    _assetBundleLoader = std::make_unique<AssetBundleLoader>();
    for (const auto& tab : {fl_view, re_view, sh_view}) tab->setActive(false);
}

void Option::Fls_getJson(const std::string& json) {
    const auto reply = json::read<GetFriend>(json);
    Friend_view->child("fltx_view/myfl_t").get<Text>().text = std::to_string(reply.friendCount);
    Friend_view->child("fltx_view/jyou_t").get<Text>().text = std::to_string(reply.limitFriendCount);
    for (const FriendsData& one : reply.friends) {
        if (std::ssize(fls) >= reply.friendCount) break;
        addRow(Fl_obj, {one.name, one.greeting, one.charaId, one.mascotId, one.area, one.birthdayMonth}, one.userId);
    }
    fl_view->child("Empty").setActive(fls.empty());
    loadIcons(&Option::LoadComp);
}

void Option::Rls_getJson(const std::string& json) {
    const auto reply = json::read<GetFriend>(json);
    re_tx->setActive(true);
    re_tx->get<Text>().text = fmt::format("フレンド申請が{0}件あります", reply.friendCount);
    for (const FriendsData2& one : reply.requestFriends) {
        if (std::ssize(fls) >= reply.friendCount) break;
        const ShownPerson person{one.friendName, one.greeting, one.charaId, one.mascotId, one.area, one.birthdayMonth};
        addRow(Re_obj, person, one.friendId).get<Requestedls_BtOP>().option = object();
    }
    re_view->child("Empty").setActive(fls.empty());
    loadIcons(&Option::Re_LoadComp);
}

void Option::Sh_getJson(const std::string& json) {
    const auto found = json::read<F_SearchData>(json);
    const ShownPerson person{found.f_name,     found.f_greeting, found.f_charaId,
                             found.f_mascotId, found.f_area,     found.f_birthdayMonth};
    if (!friend_pop->get<Friend_popOP>().take(person, found.f_userId, found.kind_i)) return;
    needIconOf(found.f_charaId);
    loadIcons(&Option::Sh_LoadComp);
}

Object& Option::addRow(const Template& row, const ShownPerson& person, const std::string& id) {
    Object& made = row.instantiate();
    made.name = fmt::format("f_{}", fls.size());
    made.get<PersonRow>() = {person, id, fl_pop, friend_pop};
    fls.emplace_back(made);
    needIconOf(person.chara_id);
    return made;
}

void Option::needIconOf(std::string_view code) {
    std::string bundle = TalentDataConveter::ConvertToGroup(code);
    if (std::ranges::count(f_list, bundle) == 0) f_list.push_back(std::move(bundle));
}

void Option::loadIcons(void (Option::*progress)(int, int)) {
    _assetBundleLoader->Loads(f_list, {this, progress}, false, "friend");
}

Sprite Option::loadedTalentIcon(std::string_view code) const {
    return icons::talent(_assetBundleLoader->GetAssetBundle(TalentDataConveter::ConvertToGroup(code)), code);
}

void Option::LoadComp(int allCount, int loadCount) {
    if (allCount == loadCount) showRows(*fl_content, true);
}

void Option::Re_LoadComp(int allCount, int loadCount) {
    if (allCount == loadCount) showRows(*re_content, false);
}

void Option::Sh_LoadComp(int allCount, int loadCount) {
    if (allCount == loadCount) friend_pop->get<Friend_popOP>().open(*fl_pop);
}

void Option::showRows(Object& content, bool withGreeting) {
    for (const auto& row : fls) {
        const auto& person = row->get<PersonRow>();
        row->setParent(&content);
        row->child("us_tx").get<Text>().text = person.us_name;
        if (withGreeting) row->child("hitokoto").get<Text>().text = shortGreeting(person.hitokoto);
        row->child("list_Image").get<Image>().sprite = loadedTalentIcon(person.chara_id);
        row->tag = "Friend_List";
        row->setActive(true);
    }
}

}  // namespace app
