#pragma once

#include "app/prelude.h"
#include "engine/assets/bundle.h"
#include "engine/ui/ui.h"
#include "engine/web/web_view.h"

namespace app {

/// One row of the notice pop-up's friends tab.
struct FriendsInfoData {
    enum class FunctionType { FRIENDREQUEST, PAZZECREDITS };

    int friendId = 0;
    int presentId = 0;
    std::string comment, date, friendName, mascotId, charaId;
    FunctionType functype = FunctionType::FRIENDREQUEST;
    int birthdayMonth = 0;
    std::string area, greeting;
    /// From 1, in the order in which the notices were gathered.
    int InfoID = 0;
};

/// The notice pop-up: the news page, the missions, and the credits and requests that friends have sent.
class PopUpInfoMainController : public Component {
public:
    Ref<WebView> webView;
    /// Marks where the page is shown.
    Ref<Object> webpanel;
    Ref<Button> tab_news, tab_friends;
    Ref<Object> scrollview, content;
    /// The row.
    Template infobuttonfriend;

    /// Newest first, and their rows.
    std::vector<FriendsInfoData> friendsinfo;
    std::vector<Ref<Object>> objlist;
    /// The opening is over, and the friends tab works.
    bool buttonflag = false;
    /// Opens on the privacy policy instead of the news.
    bool isPrivacyPolicy = false;
    /// The row whose icon is being loaded.
    int cnt = 0;

    void newsButton();
    void MissionsButton() { clearNotices(); }
    void FriendsButton();
    void CloseButton();
    void ClearPopUp();

    void ButtonActionPazzle(const std::string& name);
    void PazzleYes();
    void ButtonActionFriend(std::string_view mascotID, std::string_view talentID, const FriendsInfoData& data,
                            Object& row);

private:
    void onEnable() override { startRoutine(open()); }
    void onDisable() override;
    Routine open();
    void showPage(std::string_view linkKey);

    void gatherNotices();
    void addRow(const FriendsInfoData& notice);
    void loadIcon();
    void AssetLoadTalentIcon(const std::shared_ptr<Bundle>& bundle);
    void clearNotices();

    /// Owns the callback of the icon under way, which is dropped with the rows.
    std::optional<Trackable> iconLoad_;
};

void buildInfoDialog(Object& dialog);

}  // namespace app
