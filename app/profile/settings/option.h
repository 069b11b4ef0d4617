#pragma once

#include "app/backend/bundles/asset_bundle_loader.h"
#include "app/frame/events/velmor_behaviour.h"
#include "app/frame/sound/sound_manager.h"
#include "app/frame/state/status_keeper.h"
#include "engine/ui/ui.h"
#include "engine/web/web_view.h"

namespace app {

class Option_Init;
struct ShownPerson;

/// The body of "username": the user's state as it is when the record is made.
struct SendUserName {
    std::string charaId = StatusKeeper::CharaId;
    std::string userName = StatusKeeper::UserName;
    RECORD(charaId, userName)
};

/// The settings screen: a menu, over which one section at a time opens as a panel. It is ready once the profile panel
/// has its icons.
class Option : public VelmorBehaviour {
public:
    enum FriendTab { kListTab, kRequestTab, kSearchTab };

    /// Set by a picker that is about to return here, so that the screen opens on the profile panel.
    static inline bool talentPickReturnFlag = false;

    Ref<Object> _headersystem;
    /// The user's card at the top of the menu.
    Ref<Option_Init> summary;
    Ref<Object> Profile_view, Push_view, push_op, Sound_view;
    Ref<Slider> bgm_sli, se_sli, voice_sli;
    /// The sample that is played when the effect or voice volume is saved.
    Clip SeClip;
    Clip BgmClip;
    Clip bgm_TopMenu;
    SoundEffecter se;

    Ref<Object> ModelChange_view, mcpoppanel_view, mcpop_view;
    Ref<Text> user_id, mc_code;

    Ref<Object> web_view, webHolder;
    Ref<WebView> webView;
    /// Help, terms of use, privacy policy, and the notices on commercial transactions and on payment services.
    std::string _url1, _url2, _url3, _url4, _url5;

    Ref<Object> popObj, shop_pop;

    Ref<Object> Friend_view;
    /// The list, request and search tabs, and the marks of the one that is selected.
    Ref<Object> fl_view, re_view, sh_view, fi_bt, re_bt, sh_bt;
    /// The rows of the two lists, which begin hidden, and what they go into.
    Template Fl_obj, Re_obj;
    Ref<Object> fl_content, re_content;
    Ref<Object> re_tx;
    Ref<Object> friend_pop, fl_pop;
    /// The rows of the open tab, the bundles of their icons, and the loader that holds those.
    std::vector<Ref<Object>> fls;
    std::vector<std::string> f_list;
    std::unique_ptr<AssetBundleLoader> _assetBundleLoader = std::make_unique<AssetBundleLoader>();

    void SceneReadey();
    void TopMenu() { DispatchEvent(VelmorEvent::TOP_MENU); }
    /// Closes the open section, or else leaves the screen.
    void BackButton();

    void P_panelUP();
    void MoveTalent();
    void MoveMascot() { DispatchEvent(VelmorEvent::OPTIN_MASCOT_LIST); }

    void Puhs_panelUP();

    void S_panelUP();
    // While a slider moves, and when it is let go.
    void Bgm_Change();
    void Se_Change();
    void Voice_Change();
    void Bgm_set();
    void Se_set();
    void Voice_set();
    void Bgm_start() { logs::debug("Bgm_start"); }

    void M_panelUP();
    void GetCode();
    void M_backbt();
    void M_Canselbt();
    void Mpop_backbt();
    void Mpop_backbt2();

    void Help_panelUP();
    void Service_panelUP() { openLegalPage("利用規約", _url2); }
    void Privacy_panelUP() { openLegalPage("プライバシーポリシー", _url3); }
    void Commercial_panelUP() { openLegalPage("特定商取引法の表記", _url4); }
    void Payment_panelUP() { openLegalPage("資金決済法に基づく表記", _url5); }
    void Contact_bt();

    void Shop_pop();
    void Shop_clos();
    void MoveShop();

    // ---- The friend tabs. Opening the one that is open does nothing.

    void F_panelUP();
    void Ref_PanelUP();
    void Shf_PanelUP();
    /// One of the three, by its `FriendTab`.
    void openFriendTab(int tab);
    void Sh_Friend();
    void Id_Copy();
    /// Empties and hides the open tab, and drops the replies and icons that it was waiting for.
    void Fls_reset();
    /// From the bundles of the open tab.
    Sprite loadedTalentIcon(std::string_view code) const;

private:
    void start() override;
    Routine waitForHeader();
    void setTitle(std::string title);
    void openSection(Object& panel, std::string title);
    void closeSection(Object& panel);
    void saveProfile();

    void onToken();
    void showCode(const std::string& json);
    void hideTransfer();

    void openPage(std::string title, const std::string& address);
    void revealPage();
    void openLegalPage(std::string title, const std::string& address);
    void onLegalPage(int status);
    void closePage();

    void showFriendTab(Object& tab, FriendTab index);
    /// The reply goes to `handler` unless the tab has been emptied meanwhile.
    void askForTab(std::string_view request, std::string kind, int friendId,
                   void (Option::*handler)(const std::string&));
    void Fls_getJson(const std::string& json);
    void Rls_getJson(const std::string& json);
    void Sh_getJson(const std::string& json);
    Object& addRow(const Template& row, const ShownPerson& person, const std::string& id);
    void needIconOf(std::string_view code);
    void loadIcons(void (Option::*progress)(int, int));
    void LoadComp(int allCount, int loadCount);
    void Re_LoadComp(int allCount, int loadCount);
    void Sh_LoadComp(int allCount, int loadCount);
    void showRows(Object& content, bool withGreeting);
};

/// Keeps its panel invisible until the `UI_ColorInit` beside it has applied the talent's colour.
class Option_colorwait : public Component {
    void onEnable() override { startRoutine(reveal()); }
    void onDisable() override;
    Routine reveal();
};

void buildOption(Object& root);

}  // namespace app
