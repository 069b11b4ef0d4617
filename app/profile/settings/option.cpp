/*
 * Runs the settings menu and the panels that open over it: profile, notifications, sound, account
 * transfer, web pages and the way to the shop. Most sections open through `openSection`, which
 * also sets the header's title, and `BackButton` finds the one to close by asking which panel is
 * active. Work that has to wait goes on in callbacks: the transfer code passes from token to
 * request to display, and a legal page stays invisible until it has loaded. The user's data comes
 * from `StatusKeeper`, the saved volumes from `SaveLoadManager`.
 */
#include "app/profile/settings/option.h"

#include "app/backend/api/api.h"
#include "app/backend/api/api_connect_manager.h"
#include "app/backend/api/records.h"
#include "app/backend/cloud/fire_base_manager.h"
#include "app/dressup/shop/item_shop.h"
#include "app/frame/components/tint.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/header/header_system.h"
#include "app/frame/kit/dialog.h"
#include "app/frame/scene/way_out.h"
#include "app/frame/state/save_load_manager.h"
#include "app/profile/push/push_op.h"
#include "app/profile/settings/own_profile.h"
#include "platform/opener.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace app {

void Option::start() {
    SoundManager::Instance().bgmKeep(SoundManager::TOP_MENU, bgm_TopMenu);
    startRoutine(waitForHeader());
}

// Checks once per frame until both the header and the screen's colours are set up, since the
// profile panel must not start before them.
Routine Option::waitForHeader() {
    while (!_headersystem->get<HeaderSystem_Init>().initflag || !object().get<UI_ColorInit>().initflag) {
        co_await nextFrame();
    }
    // Active at this point so that it can get its icons; `SceneReadey` hides it again unless a
    // picker is returning to it.
    Profile_view->setActive(true);
}

void Option::SceneReadey() {
    DispatchEvent(VelmorEvent::SCENE_READY);
    // Reads and clears the flag in one step, so that the next visit opens on the menu again.
    std::exchange(talentPickReturnFlag, false) ? P_panelUP() : Profile_view->setActive(false);
}

void Option::setTitle(std::string title) {
    _headersystem->child("HeaderTitleFont").get<Text>().text = std::move(title);
}

void Option::openSection(Object& panel, std::string title) {
    setTitle(std::move(title));
    panel.setActive(true);
}

void Option::closeSection(Object& panel) {
    setTitle("OPTION");
    panel.setActive(false);
}

// The first active panel in this order is closed, and with none active the screen is left. The
// friend section is recognised by its three tabs, not by `Friend_view`, so one of them must be
// active while it is open.
void Option::BackButton() {
    if (Profile_view->active()) {
        closeSection(*Profile_view);
        // Leaving the panel is what saves the profile, and the request goes out even when nothing
        // was changed.
        saveProfile();
    } else if (fl_view->active() || re_view->active() || sh_view->active()) {
        // Has to run on the way out, or replies and icons still under way would reach a section
        // that is closed.
        Fls_reset();
        closeSection(*Friend_view);
        re_tx->setActive(false);
    } else if (Push_view->active()) {
        closeSection(*Push_view);
    } else if (Sound_view->active()) {
        closeSection(*Sound_view);
    } else if (web_view->active()) {
        closePage();
    } else {
        TopMenu();
    }
}

// ---- Profile and notifications

void Option::P_panelUP() { openSection(*Profile_view, "PROFILE"); }

void Option::saveProfile() {
    summary->showTexts();
    // The record copies talent and name from `StatusKeeper` as it is built, so changes made after
    // this line are not in the request.
    api::post("username", SendUserName(), {this, [this] {
                                               DispatchEvent(VelmorEvent::SCENE_READY);
                                               APIConnectManager::Instance().LoadingAnimeEnd();
                                           }});
    APIConnectManager::Instance().LoadingAnimeStart();
}

void Option::MoveTalent() {
    se.MoveScene();
    DispatchEvent(VelmorEvent::OPTIN_TALENT_LIST);
}

void Option::Puhs_panelUP() {
    push_op->get<Push_OP>().PushBt_init();
    openSection(*Push_view, "通知設定");
}

// ---- Sound

void Option::S_panelUP() {
    openSection(*Sound_view, "SOUND SETTING");
    const auto& saved = SaveLoadManager::Instance();
    // The sliders start from the saved volumes at each opening, so a value that was tried but not
    // saved does not linger on them.
    bgm_sli->setValue(saved.VolumeBgm);
    se_sli->setValue(saved.VolumeSe);
    voice_sli->setValue(saved.VolumeVoice);
}

// With false the volume is only tried out while the slider moves; the `_set` methods pass true to
// save it.
void Option::Bgm_Change() { SoundManager::Instance().SetVolumeBgm(bgm_sli->value(), false); }
void Option::Se_Change() { SoundManager::Instance().SetVolumeSe(se_sli->value(), false); }
void Option::Voice_Change() { SoundManager::Instance().SetVolumeVoice(voice_sli->value(), false); }

void Option::Bgm_set() { SoundManager::Instance().SetVolumeBgm(bgm_sli->value(), true); }

void Option::Se_set() {
    SoundManager::Instance().SetVolumeSe(se_sli->value(), true);
    // Played after the new volume is set, so the sample is heard at that level. Music needs none,
    // as the menu's tune is already playing.
    SoundManager::Instance().sePlay(SeClip);
}

void Option::Voice_set() {
    SoundManager::Instance().SetVolumeVoice(voice_sli->value(), true);
    // The same clip as for effects, but sent through the voice channel, so that it sounds at the
    // voice volume.
    SoundManager::Instance().VoicePlay(SeClip);
}

// ---- Moving the account

void Option::M_panelUP() {
    se.HeaderOpenButton();
    kit::popIn(*ModelChange_view);
}

void Option::GetCode() {
    se.OkButton();
    // Registered before the token is requested, so that a quick answer is not missed.
    FireBaseManager::Instance().AddEventListener(FireBaseEvent::GET_TOKEN, {this, &Option::onToken});
    APIConnectManager::Instance().GetToken();
}

void Option::onToken() {
    auto& cloud = FireBaseManager::Instance();
    // Each `GetCode` adds a listener. Left in place, it would run again at the next token and ask
    // for a second code.
    cloud.RemoveEventListener(FireBaseEvent::GET_TOKEN, {this, &Option::onToken});
    api::post("modelChangeCode", SendModelChangeJson{.idToken = cloud.identityProof(), .kind = "codeGet"},
              {this, &Option::showCode});
}

void Option::showCode(const std::string& json) {
    user_id->text = StatusKeeper::UserID;
    mc_code->text = json::read<Get_ModelChangeCode>(json).encKey;
    mcpoppanel_view->setActive(true);
    kit::popIn(*mcpop_view);
}

void Option::M_backbt() {
    se.HeaderBackButton();
    ModelChange_view->setActive(false);
}

void Option::M_Canselbt() {
    se.NoButton();
    ModelChange_view->setActive(false);
}

void Option::Mpop_backbt() {
    se.OkButton();
    hideTransfer();
}

void Option::Mpop_backbt2() {
    se.HeaderBackButton();
    hideTransfer();
}

// Closes the transfer panel together with the code, so both ways out of the code pop-up lead back
// to the menu.
void Option::hideTransfer() {
    for (const auto& part : {mcpoppanel_view, mcpop_view, ModelChange_view}) part->setActive(false);
}

// ---- Web pages and the contact mail

void Option::openPage(std::string title, const std::string& address) {
    webHolder->setActive(true);
    // Transparent until `revealPage`, so that neither the previous page nor a half-loaded one
    // shows.
    webView->setAlpha(0);
    openSection(*web_view, std::move(title));
    webView->load(address);
}

void Option::revealPage() {
    webView->setAlpha(1);
    // Whatever closes the page must bring this button back, which `closePage` does.
    _headersystem->child("HeaderMenuButton").setActive(false);
}

void Option::closePage() {
    webHolder->setActive(false);
    _headersystem->child("HeaderMenuButton").setActive(true);
    closeSection(*web_view);
}

// Shown at once, without the loading animation or a check of the result that the legal pages have.
void Option::Help_panelUP() {
    openPage("HELP", _url1);
    revealPage();
}

void Option::openLegalPage(std::string title, const std::string& address) {
    APIConnectManager::Instance().LoadingAnimeStart();
    openPage(std::move(title), address);
    webView->onFinished.add({this, &Option::onLegalPage});
}

void Option::onLegalPage(int status) {
    constexpr int kOk = 200;
    // Removed before anything else. If it stayed, the end of a later load, even the help page's,
    // would run this again and stop an animation it had not started.
    webView->onFinished.remove({this, &Option::onLegalPage});
    APIConnectManager::Instance().LoadingAnimeEnd();
    // Only 200 reveals the page. With 404, for example, the section closes again and the user gets
    // an alert.
    if (status == kOk) return revealPage();
    closePage();
    PopUpManager::Instance().PopUpAlert(kCannotOpenText, kCannotOpenTitle);
}

// Subject and body are percent-encoded, since a raw "&" or line break would end the field early: a
// user named "A&B" goes in as "A%26B". If no mail app opens, the alert gives the address to write
// to.
void Option::Contact_bt() {
    const std::string body = "ユーザー様ID\r\n" + StatusKeeper::UserID + "\r\nユーザー様お名前\r\n" +
                             StatusKeeper::UserName +
                             "\r\nメールアドレス\r\n\r\nユーザー様ご使用端末\r\n\r\nお問い合わせ内容\r\n";
    const std::string& support = settings().text("links.support_address");
    if (opener::open(fmt::format("mailto:{}?subject={}&body={}", support,
                                 text::percentEncode("【ペロランワールド】お問い合わせ"), text::percentEncode(body)))) {
        return;
    }
    PopUpManager::Instance().PopUpAlert("メールアプリを開けませんでした。\n次の宛先までご連絡ください。\n" + support,
                                        kCannotOpenTitle);
}

// ---- The way to the diamond shop

void Option::Shop_pop() {
    // The surrounding object has to be active too, or the pop-up inside would not be seen;
    // `Shop_clos` switches both off.
    popObj->setActive(true);
    kit::popIn(*shop_pop);
}

void Option::Shop_clos() {
    shop_pop->setActive(false);
    popObj->setActive(false);
}

void Option::MoveShop() {
    se.MoveScene();
    DispatchEvent(VelmorEvent::ITEM_SHOP_EVENT);
    // A static member, so the choice reaches the shop without an instance of it at hand.
    ItemShop::itemShopType = ItemShopEvent::SceneType::DIAMOND;
}

Routine Option_colorwait::reveal() {
    while (!object().get<UI_ColorInit>().initflag) co_await nextFrame();
    object().get<CanvasGroup>().alpha = 1;
}

// Back to invisible, so that the next opening does not flash the old colours before `reveal` has
// run. The group may be absent at this point, hence `tryGet`.
void Option_colorwait::onDisable() {
    if (auto* group = object().tryGet<CanvasGroup>()) group->alpha = 0;
}

}  // namespace app
