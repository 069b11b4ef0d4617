/*
 * Runs the actions on other users in the friend tabs, and builds the tabs, their row templates and
 * the shared profile pop-up. A row copies its person into the pop-up, which then shows the buttons
 * that fit the relation. An action goes from a question, where there is one, through `post` to a
 * reply handler, which has `Option` empty and reopen the tab concerned. Requests can be answered
 * from the row or from the pop-up, through the same template.
 */
#include "app/profile/settings/friend_tabs.h"

#include "app/backend/api/api.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/state/status_keeper.h"
#include "app/profile/friends/friend_places.h"
#include "app/profile/friends/friend_records.h"
#include "app/profile/friends/profile_card.h"
#include "app/profile/roster/icons.h"
#include "app/profile/settings/option.h"
#include "common/profile_limits.h"
#include "platform/text.h"

namespace app {

// `Pop_c` does nothing, so turning the question down sends no request and leaves the screen as it
// is.
template <class Base>
void RequestAnswers<Base>::confirm(std::string_view afterName, std::string_view title, Callback<> yes) {
    PopUpManager::Instance().PopUpChoice(personName() + std::string(afterName), title, {}, std::move(yes),
                                         {this, &RequestAnswers::Pop_c});
}

template <class Base>
void RequestAnswers<Base>::announce(std::string_view afterName) {
    PopUpManager::Instance().PopUpAlert(personName() + std::string(afterName), "");
}

template <class Base>
void RequestAnswers<Base>::post(std::string kind, Callback<const std::string&> reply) {
    // Without a numeric id nothing is sent, and `reply` does not run either.
    if (const auto id = personId()) api::post("friend", Fl_SendCodeRequestJson{std::move(kind), *id}, std::move(reply));
}

template <class Base>
void RequestAnswers<Base>::rebuild(int tab) {
    auto& screen = option->template get<Option>();
    // The user may have gone back to the menu while the request was under way.
    if (!screen.Friend_view->active()) return;
    // The reset has to come first: `openFriendTab` does nothing for the tab that is already open,
    // so the old rows would stay.
    screen.Fls_reset();
    screen.openFriendTab(tab);
}

template <class Base>
void RequestAnswers<Base>::Syounin_bt() {
    confirm("さんのフレンド申請を承認しますか？", "REQUESTED", {this, &RequestAnswers::Friend_Approval});
}

template <class Base>
void RequestAnswers<Base>::Friend_Approval() {
    post("approval", {this, &RequestAnswers::Approval_getJson});
}

template <class Base>
void RequestAnswers<Base>::Approval_getJson(const std::string& json) {
    // A full list ends the approval here. The tab is not rebuilt, so the request stays there to be
    // approved again once there is room.
    if (const auto check = json::read<F_Check>(json); check.listFull()) {
        return PopUpManager::Instance().PopUpChoice(check.message, "", {}, {this, &RequestAnswers::Send_Dia},
                                                    {this, &RequestAnswers::Pop_c});
    }
    // Announced before the rebuild, because the name is read from this object, which may be a row
    // of the very tab that `rebuild` empties.
    announce("さんとフレンドになりました。");
    rebuild(Option::kRequestTab);
}

template <class Base>
void RequestAnswers<Base>::Send_Dia() {
    // Having exactly the price is enough. If it were 50, 49 diamonds would lead to the shop and 50
    // would send the purchase.
    if (StatusKeeper::Dia < common::kFriendPlacesPrice) return option->template get<Option>().Shop_pop();
    api::post("friendplus", FriendBuyJson{}, {this, &RequestAnswers::getBayJson});
}

template <class Base>
void RequestAnswers<Base>::getBayJson() {
    PopUpManager::Instance().PopUpAlert(friendPlaces::kBoughtText, "");
}

// Declining asks no question first and announces nothing afterwards; the rebuilt tab is the only
// feedback.
template <class Base>
void RequestAnswers<Base>::Friend_Rejection() {
    post("rejection", {this, &RequestAnswers::Rejection_getJson});
}

template <class Base>
void RequestAnswers<Base>::Rejection_getJson() {
    rebuild(Option::kRequestTab);
}

// The template's methods are defined in this source file, so other files can link only against the
// bases instantiated here. A further base needs its own line.
template class RequestAnswers<VelmorBehaviour>;
template class RequestAnswers<EventDispatcher>;

bool Friend_popOP::take(const ShownPerson& person, std::string_view id, int relation) {
    const auto number = text::parseInt(id);
    if (!number) return false;
    // Assigns only the `ShownPerson` part, so the pop-up's references to its texts and buttons
    // survive. The id is parsed before this, which is why a bad one leaves the previous person
    // whole.
    static_cast<ShownPerson&>(*this) = person;
    us_id = *number;
    mode = relation;
    return true;
}

// Expects a successful `take` just before. The buttons are switched before the pop-up appears; the
// mascot's icon may follow later, when its bundle has arrived.
void Friend_popOP::open(Object& popUp) {
    Change_bt();
    kit::popIn(popUp);
    Profile_Load();
}

// Exactly one of the three groups is active for whatever number `mode` holds: 2 shows `flbt`, 1
// shows `rebt`, and 0 or, say, 7 shows `shbt`.
void Friend_popOP::Change_bt() {
    flbt->setActive(mode == kFriend);
    rebt->setActive(mode == kAsking);
    shbt->setActive(mode != kFriend && mode != kAsking);
}

void Friend_popOP::Profile_Load() {
    _username->text = us_name;
    _birthmonth->text = monthText(birthday);
    _useraria->text = area;
    _hitokoto->text = hitokoto;
    // The pop-up is reused, so the icons are cleared first. Otherwise the last person's would
    // remain for someone who has chosen none, or until the mascot bundle is there.
    for (Image* icon : pop_can->child("friend_profile/Image_view").allInChildren<Image>()) icon->sprite = {};
    if (chara_id != StatusKeeper::kNoneChosen) AssetLoadTalentIcon();
    if (mascot_id != StatusKeeper::kNoneChosen) icons::loadMascotBundle({this, &Friend_popOP::AssetLoadMascotIcon});
}

// Takes the icon from the bundles of the open tab, so unlike the mascot's it is set at once,
// without a callback.
void Friend_popOP::AssetLoadTalentIcon() {
    pop_can->child("friend_profile/Image_view/osimen_Image").get<Image>().sprite =
        option->get<Option>().loadedTalentIcon(chara_id);
}

// `mascot_id` is read when the bundle arrives, not when it was asked for. A late callback from an
// earlier opening therefore sets the icon of the person shown now.
void Friend_popOP::AssetLoadMascotIcon(const std::shared_ptr<Bundle>& bundle) {
    pop_can->child("friend_profile/Image_view/mascot_Image").get<Image>().sprite = icons::mascot(bundle, mascot_id);
}

void Friend_popOP::Sinsei_bt() {
    confirm("さんにフレンド申請をしますか？", "SEARCH", {this, &Friend_popOP::Friend_Request});
}

void Friend_popOP::Friend_Request() { post("friendRequest", {this, &Friend_popOP::Request_getJson}); }

void Friend_popOP::Request_getJson() {
    announce("さんにフレンド申請しました。");
    rebuild(Option::kSearchTab);
}

void Friend_popOP::Kaijyo_bt() {
    confirm("さんとのフレンド登録を解除しますか？", "FRIEND", {this, &Friend_popOP::Friend_Cancel});
}

// Ending a friendship sends the same kind as declining a request. Only the reply handler differs:
// this one announces the end and rebuilds the friend list.
void Friend_popOP::Friend_Cancel() { post("rejection", {this, &Friend_popOP::Cancel_getJson}); }

void Friend_popOP::Cancel_getJson() {
    announce("さんとのフレンドを解除しました。");
    rebuild(Option::kListTab);
}

// The base returns early when the friend section is hidden, but the pop-up is closed in either
// case. As the method is virtual, answers given through `RequestAnswers` close it too.
void Friend_popOP::rebuild(int tab) {
    RequestAnswers::rebuild(tab);
    Pop_close();
}

// A row whose `user_id` is no number opens nothing, since `take` refuses it.
void PersonRow::openProfile(Friend_popOP::Mode mode) const {
    if (auto& popUp = friend_pop->get<Friend_popOP>(); popUp.take(*this, user_id, mode)) popUp.open(*fl_pop);
}

// Parsed at each use; text that is no number gives an empty result, which makes `post` send
// nothing.
std::optional<int> Requestedls_BtOP::personId() const { return text::parseInt(user_id); }

namespace {

// The tab bar starts at 24 and is 100 high, so it ends at 124 and leaves a gap of 12 above the
// tabs' content.
constexpr float kTabsHeight = 136;
constexpr float kCountHeight = 56;

// Renames the parts that `addListRow` made, so later lookups must use the new names, as
// `buildRequestRow` does with "hitokoto".
void addPersonRow(Object& row, float trailing) {
    row.setActive(false);
    kit::addListRow(row, trailing);
    row.child("Icon").name = "list_Image";
    row.child("Title").name = "us_tx";
    row.child("Detail").name = "hitokoto";
}

void buildFriendRow(Object& row) {
    addPersonRow(row, 0);
    kit::addButton(row, {&row.add<Friendls_BtOP>(), &Friendls_BtOP::Fls_Click});
}

// A tap on the row opens the profile, while the two buttons in the space kept free at its end
// answer directly. All of them act on the same `Requestedls_BtOP`.
void buildRequestRow(Object& row) {
    addPersonRow(row, kAnswerButtonsWidth);
    row.child("hitokoto").get<Text>().text = "フレンドになりませんか？";
    auto& request = row.add<Requestedls_BtOP>();
    kit::addButton(row, {&request, &Requestedls_BtOP::Rls_Click});
    addAnswerButtons(row, {&request, &Requestedls_BtOP::Syounin_bt}, {&request, &Requestedls_BtOP::Friend_Rejection});
}

Object& addTab(Object& view, std::string name) {
    Object& tab = kit::group(view, std::move(name), at::fill(0, kTabsHeight, 0, 0));
    tab.setActive(false);
    return tab;
}

Object& addList(Object& tab, std::string_view symbolName, std::string note) {
    kit::emptyNote(tab, "Empty", symbolName, std::move(note)).setActive(false);
    // Leaves a strip of `kCountHeight` free above the list. The tab itself starts at 136, so the
    // list starts at 192, just below the friend count, or below `re_tx` in the request tab.
    return kit::scrollColumn(tab, "List", at::fill(0, kCountHeight, 0, 0), {.padding = 12});
}

// Finds the tab by position, so `index` must match the order in which the captions were given.
Object& addMark(Object& tabs, int index) {
    Object& mark =
        kit::icon(tabs.child(index), "Selected", at::bottomCentre(-30, {56, 56}), "arrow_drop_down", kit::kAccent)
            .object();
    mark.setActive(false);
    return mark;
}

// The fixed widths add up to 170 + 64 + 24 + 64 = 322, centred as one row. Dashes hold the places
// of the two numbers.
void buildCount(Object& view) {
    const kit::Type type = kit::kBody.bold();
    Object& count = kit::row(view, "fltx_view", at::top(kTabsHeight, kCountHeight), {.spacing = 0, .alignment = 0.5f});
    kit::label(count, "Caption", at::inRow(170), "フレンド数", kit::kBody.sized(28).in(kit::kSecondary));
    kit::label(count, "myfl_t", at::inRow(64), "-", type.in(kit::kAccentDeep));
    kit::label(count, "Slash", at::inRow(24), "/", type);
    kit::label(count, "jyou_t", at::inRow(64), "-", type);
}

void buildPopUp(Option& option) {
    Object& dialog = kit::dialog(option.object(), "pop_can", "PROFILE", kProfileCardSize);
    // One object serves as both the pop-up to show and the carrier of `Friend_popOP`, which rows
    // receive as two references.
    option.friend_pop = option.fl_pop = dialog;
    auto& popUp = dialog.add<Friend_popOP>();
    const ProfileCard card = buildProfileCard(dialog);
    // Request and remove are the pop-up's own actions; approve and decline are inherited from
    // `RequestAnswers`, the same code that the request rows run.
    addRelationButtons(card.body, {.request = {&popUp, &Friend_popOP::Sinsei_bt},
                                   .approve = {&popUp, &Friend_popOP::Syounin_bt},
                                   .decline = {&popUp, &Friend_popOP::Friend_Rejection},
                                   .remove = {&popUp, &Friend_popOP::Kaijyo_bt}});
    kit::closeButton(dialog, {&popUp, &Friend_popOP::Pop_close});
    popUp.option = option.object();
    popUp.pop_can = dialog;
    popUp._username = card.name;
    popUp._birthmonth = card.month;
    popUp._useraria = card.area;
    popUp._hitokoto = card.greeting;
    popUp.flbt = card.body.child("flbt_view");
    popUp.rebt = card.body.child("rebt_view");
    popUp.shbt = card.body.child("shbt_view");
}

}  // namespace

void buildFriendTabs(Option& option) {
    Object& view = *option.Friend_view;
    // The captions must stay in the order of `Option::FriendTab`, whose values pick the tab for
    // each mark below.
    Object& tabs = kit::tabs(view, "Tabs", at::top(24, 100, kit::kMargin), {"フレンド", "申請", "さがす"},
                             {&option, &Option::openFriendTab})
                       .object();
    option.fi_bt = addMark(tabs, Option::kListTab);
    option.re_bt = addMark(tabs, Option::kRequestTab);
    option.sh_bt = addMark(tabs, Option::kSearchTab);

    buildCount(view);
    option.fl_view = addTab(view, "fl_view");
    option.fl_content =
        addList(*option.fl_view, "group", "まだフレンドがいません。\n「さがす」から申請してみましょう。");
    option.Fl_obj = {"Fl_obj", buildFriendRow};

    option.re_view = addTab(view, "re_view");
    option.re_content = addList(*option.re_view, "mark_email_read", "届いている申請はありません。");
    option.re_tx =
        kit::label(*option.re_view, "re_tx", at::top(0, kCountHeight), "", kit::kBody.sized(28).bold()).object();
    option.Re_obj = {"Re_obj", buildRequestRow};

    option.sh_view = addTab(view, "sh_view");
    kit::button(buildOwnIdCard(*option.sh_view), "Copy", at::topRight({kit::kMargin, 96}, {220, kit::kTouch}), "コピー",
                {&option, &Option::Id_Copy}, kit::Style::Secondary, "content_copy");
    buildIdEntry(*option.sh_view, "検索", "search", {&option, &Option::Sh_Friend});

    // The dialog hangs on the screen's object and not on `Friend_view`, so hiding the friend
    // section does not take it away.
    buildPopUp(option);
}

}  // namespace app
