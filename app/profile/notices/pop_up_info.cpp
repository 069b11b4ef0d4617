/*
 * Runs the information dialog: a web page, a list of suggestions and a list of notices from
 * friends. `buildInfoDialog` makes the widgets and hands them to the controller, while `InfoTabs`
 * passes on the taps and refuses the friends' tab until `open` has set `buttonflag`. Opening that
 * tab gathers the notices, builds a row for each and then loads their icons one after another.
 * `friendsinfo` and `objlist` run parallel and `cnt` points into both, so `clearNotices` resets
 * the three together.
 */
#include "app/profile/notices/pop_up_info.h"

#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/events/velmor_behaviour.h"
#include "app/frame/kit/kit.h"
#include "app/frame/scene/scene_controller.h"
#include "app/frame/state/status_keeper.h"
#include "app/profile/roster/icons.h"
#include "platform/settings.h"

namespace app {

using enum FriendsInfoData::FunctionType;

// Holds back the friends' tab for 0.3 + 1.25 = 1.55 seconds, then shows the page. `webpanel` is
// null for the first 0.3, which `newsButton` and `onDisable` have to allow for.
Routine PopUpInfoMainController::open() {
    buttonflag = false;
    tab_news->interactable = false;
    co_await seconds(0.3f);
    webpanel = object().descendant("WebPanelImage");
    webView = webpanel->child("WebView").get<WebView>();
    co_await seconds(1.25f);
    buttonflag = true;
    showPage(isPrivacyPolicy ? "links.privacy_policy" : "links.news");
}

void PopUpInfoMainController::onDisable() {
    if (auto* group = webpanel ? webpanel->tryGet<CanvasGroup>() : nullptr) group->alpha = 0;
    clearNotices();
}

void PopUpInfoMainController::showPage(std::string_view linkKey) {
    webpanel->get<CanvasGroup>().alpha = 1;
    webView->show();
    webView->load(settings().link(linkKey));
}

void PopUpInfoMainController::newsButton() {
    clearNotices();
    tab_news->interactable = false;
    tab_friends->interactable = true;
    scrollview->setActive(false);
    // Before that, the opening is still to show the page.
    if (!webpanel) return;
    webpanel->setActive(true);
    showPage("links.news");
}

void PopUpInfoMainController::FriendsButton() {
    // Past this check `webpanel` and `webView` are set, as `open` finds both before it raises the
    // flag.
    if (!buttonflag) return;
    tab_news->interactable = true;
    tab_friends->interactable = false;
    webpanel->setActive(false);
    webView->hide();
    scrollview->setActive(true);

    gatherNotices();
    for (const FriendsInfoData& notice : friendsinfo) addRow(notice);
    loadIcon();
}

void PopUpInfoMainController::gatherNotices() {
    for (const Credit& credit : StatusKeeper::credits) {
        friendsinfo.push_back({.friendId = credit.friendId,
                               .presentId = credit.presentId,
                               .comment = credit.comment,
                               .date = credit.date,
                               .friendName = credit.friendName,
                               .mascotId = credit.mascotId,
                               .charaId = credit.charaId,
                               .functype = PAZZECREDITS});
    }
    for (const RequestFriend& request : StatusKeeper::requestFriends) {
        friendsinfo.push_back({.friendId = request.friendId,
                               .date = request.date,
                               .friendName = request.friendName,
                               .mascotId = request.mascotId,
                               .charaId = request.charaId,
                               .functype = FRIENDREQUEST,
                               .birthdayMonth = request.birthdayMonth,
                               .area = request.area,
                               .greeting = request.greeting});
    }
    // Numbers follow the order of gathering, credits first, and not that on the screen: with 2
    // credits and 1 request of a later date, the request is number 3 but stands on top.
    for (int number = 0; FriendsInfoData & notice : friendsinfo) notice.InfoID = ++number;
    // Puts the greatest date first; notices of the same date stay as gathered, credits ahead of
    // requests. This has to happen before rows are made, since a row and its notice share an
    // index.
    std::ranges::stable_sort(friendsinfo, std::greater(), &FriendsInfoData::date);
}

void PopUpInfoMainController::addRow(const FriendsInfoData& notice) {
    Object& row = infobuttonfriend.instantiate(content.get());
    objlist.emplace_back(row);
    const bool credit = notice.functype == PAZZECREDITS;
    row.child("Button/UserName").get<Text>().text = notice.friendName;
    row.child("Button/Date").get<Text>().text = notice.date;
    row.child("Button/InfoData").get<Text>().text =
        credit ? "からパズルクレジットを送られました" : "からフレンド申請を送られました";
    // The notice is held by value, so a tap doesn't depend on `friendsinfo`, which `clearNotices`
    // empties. The row is held by reference, as the tap comes from its own button.
    const auto onTap = [this, notice, credit, &row] {
        credit ? ButtonActionPazzle(notice.friendName)
               : ButtonActionFriend(notice.mascotId, notice.charaId, notice, row);
    };
    row.child("Button/ButtonImage").get<Button>().onClick.add({this, onTap});
}

// Asks for the icon of notice `cnt`. The callback raises `cnt` and calls this again, so bundles
// are loaded one at a time until the end of the list sets `cnt` back to 0; an empty list ends at
// once.
void PopUpInfoMainController::loadIcon() {
    if (cnt >= std::ssize(friendsinfo)) {
        cnt = 0;
        return;
    }
    const auto onBundle = [this](const std::shared_ptr<Bundle>& bundle) { AssetLoadTalentIcon(bundle); };
    // The callback is tied to `iconLoad_` and not to the controller, which outlives a single list.
    // `clearNotices` resets it along with the lists that the callback indexes.
    icons::loadTalentBundle(friendsinfo[cnt].charaId, {iconLoad_ ? &*iconLoad_ : &iconLoad_.emplace(), onBundle});
}

void PopUpInfoMainController::AssetLoadTalentIcon(const std::shared_ptr<Bundle>& bundle) {
    // A request may have been answered meanwhile.
    if (const auto& row = objlist[cnt]) {
        row->child("Button/IconImage").get<Image>().sprite = icons::talent(bundle, friendsinfo[cnt].charaId);
    }
    // Counts on even if the row is gone, as its notice stays in `friendsinfo`; otherwise the chain
    // would not move past it and later rows would get no icon.
    ++cnt;
    loadIcon();
}

void PopUpInfoMainController::clearNotices() {
    for (const auto& row : std::exchange(objlist, {})) {
        if (row) row->destroy();
    }
    friendsinfo.clear();
    iconLoad_.reset();
    // An unfinished chain leaves `cnt` midway, say at 2 of 5, and the next list would start its
    // icons there.
    cnt = 0;
}

// Offers the way to the gift box: one answer runs `CloseButton`, the other `PazzleYes`, which does
// the same and then opens the box.
void PopUpInfoMainController::ButtonActionPazzle(const std::string& name) {
    PopUpManager::Instance().PopUpChoice(
        name + "さんからパズルクレジットをプレゼントされました。\nGIFTへ移動しますか？", "確認",
        {this, &PopUpInfoMainController::CloseButton}, {this, &PopUpInfoMainController::PazzleYes}, {}, Vec3(0), true);
}

void PopUpInfoMainController::PazzleYes() {
    CloseButton();
    PopUpManager::Instance().PopUpGift();
}

void PopUpInfoMainController::ButtonActionFriend(std::string_view mascotID, std::string_view talentID,
                                                 const FriendsInfoData& data, Object& row) {
    PopUpManager::Instance().PopUpProfile(talentID, mascotID, data, row);
}

void PopUpInfoMainController::CloseButton() {
    ClearPopUp();
    clearNotices();
}

void PopUpInfoMainController::ClearPopUp() { PopUpManager::Instance().PopUpClose(); }

namespace {

struct Mission {
    const char* symbol;
    const char* title;
    const char* detail;
    /// One of the home menu's.
    std::string_view event;
};

constexpr Mission kMissions[] = {
    {"redeem", "ギフトを受け取ろう", "期限が切れる前にチェック", VelmorEvent::GIFT},
    {"group", "フレンドをふやそう", "IDを教えあって申請しよう", VelmorEvent::FRIEND_LIST},
    {"extension", "パズルに挑戦しよう", "ミッションクリアでごほうび", VelmorEvent::GAME_HOME},
    {"cottage", "マスコットに会いに行こう", "お部屋で待っています", VelmorEvent::ROOM},
    {"auto_awesome", "今日の運勢を見よう", "占いは毎日かわります", VelmorEvent::URANAI},
};

/// Hands the taps on the three tabs to the controller, and shows what belongs to the one that is open.
class InfoTabs : public Component {
public:
    // The values are tab positions: they follow the captions in `buildInfoDialog` and serve there
    // as child indexes for two of the buttons.
    enum Tab { kNews, kMissionList, kFriends };

    Ref<PopUpInfoMainController> info;
    Ref<kit::Tabs> tabs;
    Ref<Object> missions, spinner, noNotices;

    void select(int tab) {
        // `open_` still names the tab shown before, so a tap that comes too early moves the
        // selection back there.
        if (tab == kFriends && !info->buttonflag) return tabs->select(open_);
        open_ = tab;
        missions->setActive(tab == kMissionList);
        if (tab == kNews) return info->newsButton();
        if (tab == kFriends) return info->FriendsButton();
        info->MissionsButton();
        // The controller leaves the tab that was open disabled, and the user has to be able to return to it.
        info->tab_news->interactable = info->tab_friends->interactable = true;
    }

private:
    // Looked at anew each frame, since rows can vanish without word to this class, as when a
    // request is answered.
    void lateUpdate() override {
        spinner->setActive(!info->buttonflag);
        noNotices->setActive(info->content->childCount() == 0);
    }

    int open_ = kNews;
};

// The children's names are the paths that `addRow` and `AssetLoadTalentIcon` look up, such as
// "Button/UserName", so they have to change together.
void buildNoticeRow(Object& row) {
    at::inColumn(168).applyTo(row);
    Object& card = kit::card(row, "Button", at::fill());
    kit::picture(card, "IconImage", at::midLeft(20, {104, 104}));
    kit::label(card, "UserName", at::top(18, 48, 142, 20), "", kit::kHeading.sized(30).left());
    kit::label(card, "InfoData", at::top(68, 44, 142, 20), "", kit::kBody.sized(26).left());
    kit::label(card, "Date", at::top(112, 38, 142, 20), "", kit::kSmall.sized(22).left());
    kit::addButton(kit::group(card, "ButtonImage"));
}

// The event goes to the `VelmorBehaviour` on the scene's root object, so the missions work only in
// a scene whose root carries one.
void leaveFor(PopUpInfoMainController& info, std::string_view event) {
    info.ClearPopUp();
    SceneController::Instance().SecenRootObj->get<VelmorBehaviour>().DispatchEvent(event);
}

Object& buildMissions(Object& body, PopUpInfoMainController& info) {
    Object& panel = kit::panel(body, "Missions", at::fill(), kit::kPage, 0);
    panel.setActive(false);
    Object& list = kit::scrollColumn(panel, "List", at::fill(), {.spacing = 16, .padding = 12});
    kit::sectionTitle(list, "今日のおすすめ");
    for (const Mission& mission : kMissions) {
        Object& row = list.addChild(std::string(mission.event));
        kit::addListRow(row);
        kit::icon(kit::panel(row.child("Icon"), "Disc", at::fill(), kit::kAccentSoft, kit::kPill), "Symbol",
                  at::centre({60, 60}), mission.symbol);
        row.child("Title").get<Text>().text = mission.title;
        row.child("Detail").get<Text>().text = mission.detail;
        // Capturing `mission` by reference holds because `kMissions` lives as long as the program.
        kit::addButton(row, {&info, [&info, &mission] { leaveFor(info, mission.event); }}, kit::Click::MoveScene);
    }
    return panel;
}

}  // namespace

void buildInfoDialog(Object& dialog) {
    kit::addListDialog(dialog, "");
    // The dialog service writes its text here; the news page stands in its place.
    kit::label(dialog, "ErrorContents", at::fill(), "").object().setActive(false);
    auto& info = dialog.add<PopUpInfoMainController>();
    kit::closeButton(dialog, {&info, &PopUpInfoMainController::CloseButton});

    auto& view = dialog.add<InfoTabs>();
    view.info = info;
    view.tabs = kit::tabs(dialog, "Tabs", at::top(kit::kDialogHeadHeight + 24, 100, kit::kMargin),
                          {"ニュース", "ミッション", "フレンド"}, {&view, &InfoTabs::select});
    info.tab_news = view.tabs->object().child(InfoTabs::kNews).get<Button>();
    info.tab_friends = view.tabs->object().child(InfoTabs::kFriends).get<Button>();
    // A white tint leaves a button's colours as they are, so the open tab, whose button is
    // disabled, doesn't look faded.
    info.tab_news->disabledTint = info.tab_friends->disabledTint = Color::white();

    Object& body = kit::group(dialog, "Body", at::fill(0, kit::kDialogHeadHeight + 132, 0, kit::kDialogRadius));
    view.spinner = kit::spinner(body, "Spinner", at::centre({96, 96}));
    // `open` looks up "WebPanelImage" and its child "WebView" by name. The page stays transparent
    // until `showPage` sets its alpha to 1.
    Object& page = kit::group(body, "WebPanelImage");
    page.add<CanvasGroup>().alpha = 0;
    kit::group(page, "WebView").add<WebView>();

    info.content = kit::scrollColumn(body, "Notices", at::fill(), {.spacing = 16, .padding = 12});
    info.scrollview = body.child("Notices");
    info.scrollview->setActive(false);
    info.infobuttonfriend = {"InfoButtonFriend", buildNoticeRow};
    // The note hangs from the scroll view and not from `content`, where it would count as a child
    // and so keep itself hidden.
    view.noNotices =
        kit::emptyNote(*info.scrollview, "Empty", "notifications_none", "フレンドからのお知らせは\nありません。");
    view.missions = buildMissions(body, info);
}

}  // namespace app
