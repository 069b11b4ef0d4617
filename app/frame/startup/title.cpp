/*
 * Runs the title screen, which has two ways onward. A tap goes through the privacy policy to the
 * staminaRecovery request, and its reply decides which scene follows. The transfer view instead
 * checks its two fields, fetches a token, posts the code and, on success, switches the app to the
 * other account while staying on the title. Title_Init decides on the background first and reports
 * the scene ready in each case. The parts reach each other through components on the same root
 * object and through references that the build functions fill in.
 */
#include "app/frame/startup/title.h"

#include <utility>

#include "app/backend/api/api.h"
#include "app/backend/api/api_connect_manager.h"
#include "app/backend/api/records.h"
#include "app/backend/bundles/asset_bundle_load_manager.h"
#include "app/backend/bundles/bundle_cache.h"
#include "app/backend/cloud/fire_base_manager.h"
#include "app/frame/components/switches.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/header/header_system.h"
#include "app/frame/kit/kit.h"
#include "app/frame/scene/scene_router.h"
#include "app/frame/state/save_load_manager.h"
#include "app/frame/state/user_labels.h"
#include "common/roster.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

constexpr const char* kTransferTitle = "データ引継ぎ";

// Fills the references that Title uses later, so it has to run before the transfer button can be
// pressed. The view is built hidden and is merely shown and hidden afterwards.
void buildTransferView(Object& root, Title& title) {
    title.mc_view = kit::group(root, "TransferView");
    title.mc_view->setActive(false);
    Object& panel = kit::dialog(*title.mc_view, "Panel", kTransferTitle, {kit::kDialogWidth, 740});
    title.mcset_view = panel;

    Object& form = kit::column(panel, "Form", kit::dialogBody(), {.spacing = 10});
    kit::label(form, "Hint", at::inColumn(110), "以前の端末で発行した引継ぎコードと\nユーザーIDを入力してください。",
               kit::kBody.sized(28));
    kit::sectionTitle(form, "引継ぎコード");
    title.mc_code = kit::inputField(form, "Code", at::inColumn(kit::kTouch), "コードを入力", 32);
    kit::sectionTitle(form, "ユーザーID", at::inColumn(60));
    title.user_id = kit::inputField(form, "UserId", at::inColumn(kit::kTouch), "9桁の数字", 9);
    title.user_id->digitsOnly = true;
    form.add<InputNavigator>().firstSelected = title.mc_code;

    auto& check = title.mc_view->add<Title_InputField_ErrorFunction>();
    check._text_mc = title.mc_code;
    check._text_user = title.user_id;
    // The root is stored rather than the Title, because DateTransferButton looks the component up
    // on it.
    check._titel = root;
    kit::button(panel, "Back", kit::dialogButtonLeft(), "もどる", {&title, &Title::Mc_viewback}, kit::Style::Secondary);
    kit::button(panel, "Send", kit::dialogButtonRight(), "引継ぐ",
                {&check, &Title_InputField_ErrorFunction::DateTransferButton});
}

}  // namespace

void Title::GoingTopMenu() {
    // 0 means accepted. The saved value starts at -1, so a user who has never agreed gets the
    // dialog.
    if (SaveLoadManager::Instance().PrivacyPolicy == 0) return requestStamina();
    PopUpManager::Instance().PopUpPrivacyPolicy("", "プライバシーポリシー", {this, &Title::No}, {this, &Title::Yes},
                                                {this, &Title::No});
}

// Leaves PrivacyPolicy as it was, so the next tap asks again.
void Title::No() { PopUpManager::Instance().PopUpClose(); }

void Title::Yes() {
    PopUpManager::Instance().PopUpClose();
    // The assignment also writes the preference, so the answer survives a restart even if the
    // request that follows fails.
    SaveLoadManager::Instance().PrivacyPolicy = 0;
    requestStamina();
}

void Title::requestStamina() { api::post("staminaRecovery", {this, &Title::onStamina}); }

// The tap is completed here and not in GoingTopMenu: the scene changes once the reply has updated
// the credits and their time.
void Title::onStamina(const std::string& reply) {
    getStamina = json::read<GetStamina>(reply);
    StatusKeeper::Stamina = getStamina.stamina;
    StatusKeeper::StaminaTime = getStamina.staminaTime;
    DispatchEvent(StatusKeeper::FirstUser ? VelmorEvent::FIRST_LOGIN : VelmorEvent::TOP_MENU);
}

void Title::Mc_viewup() {
    logs::debug("引継ぎ画面の立上げ");
    mc_view->setActive(true);
    kit::popIn(*mcset_view);
}

// Going back empties both fields, so a half-typed code is not there at the next opening.
void Title::Mc_viewback() {
    logs::debug("タイトル画面に戻る");
    user_id->setText("");
    mc_code->setText("");
    hideTransferView();
}

void Title::hideTransferView() {
    mcset_view->setActive(false);
    mc_view->setActive(false);
}

// The token comes first because sendTransfer puts the identity proof into its request. The
// connecting animation is started before the token is asked for, so it covers that wait too.
void Title::SetModelChange() {
    auto& client = APIConnectManager::Instance();
    client.ConnectiongAnimeStart();
    client.GetToken({this, &Title::sendTransfer});
}

// Reads the fields when the token has arrived, not when the button was pressed. The exchange
// empties loginbonus at once and keeps the old items in the closure: with three items waiting, the
// list is empty during the request, and restore puts the three back.
void Title::sendTransfer() {
    const SendModelChangeJson request{.idToken = FireBaseManager::Instance().identityProof(),
                                      .kind = "setModel",
                                      .changeCode = mc_code->text(),
                                      .oldId = user_id->text()};
    // The bonus that waits for the home menu belongs to the account that is being given up.
    const auto restore = [bonus = std::exchange(StatusKeeper::loginbonus, {})] { StatusKeeper::loginbonus = bonus; };
    // Should the reply be lost, the sign-in that makes it good comes back as the account taken over.
    APIConnectManager::Instance().expectAnotherUser();
    // Sent last, after the bonus has been set aside and the client told to expect another user, so
    // both hold whenever an answer comes.
    api::post("modelChangeCode", request, {this, &Title::setModelChange}, {this, restore});
}

// Clears FirstUser so that the next tap leads to TOP_MENU instead of FIRST_LOGIN. The new id is
// stored before the router is called, and the router may be null.
void Title::setModelChange(const std::string& reply) {
    logs::debug("The transfer was accepted");
    hideTransferView();
    StatusKeeper::FirstUser = false;
    APIConnectManager::Instance()._userId = json::read<SetModelChangeJson>(reply).userid;
    if (SceneRouter* router = SceneRouter::Instance()) router->LookUserId();
    PopUpManager::Instance().PopUpMessage("引継ぎ成功しました", "確認");
}

void Title_Init::start() {
    logs::debug("{}", StatusKeeper::FirstUser);
    // Keeps the default background for a new user, for one without a favourite talent, and while
    // the interface bundle is absent. Each of these must still report the scene ready.
    if (StatusKeeper::FirstUser || StatusKeeper::CharaId == common::kNoTalent ||
        !bundleCache::has(bundleCache::kInterfaceBundle)) {
        return object().get<Title>().SceneReadey();
    }
    loadFavouritePicture("titleBG_", {this, &Title_Init::onPicture});
}

void Title_Init::onPicture(const Sprite& picture) {
    logs::debug("StatusKeeper.CharaId = {}", StatusKeeper::CharaId);
    auto& title = object().get<Title>();
    // An empty sprite means that there is no picture to show. The default stays, and the ready
    // event waits until the interface bundle's load calls back.
    if (!picture) return AssetBundleLoadManager::Instance().FirebaseLoadingUiColor({&title, &Title::SceneReadey});
    showFavouritePicture(_bg->get<Image>(), picture);
    title.SceneReadey();
}

void Title_InputField_ErrorFunction::DateTransferButton() {
    const bool noCode = _text_mc->text().empty();
    const bool noUser = _text_user->text().empty();
    if (!noCode && !noUser) return _titel->get<Title>().SetModelChange();
    // Reached with at least one field empty. A filled user id means that the code is missing, a
    // filled code means that the id is missing, and otherwise both are named.
    const std::string missing = !noUser ? "引継ぎコード" : !noCode ? "ユーザーID" : "引継ぎコード、ユーザーID";
    PopUpManager::Instance().PopUpAlert(missing + "を入力してください。", kTransferTitle);
}

// One round takes 3 seconds: the fade out starts at 0, the fade in at 1, and the next round at 3.
// The loop has no end of its own, and the waits are what hand control back to the engine.
Routine Title_TapStart::blink() {
    const tween::Options evenly{.ease = Ease::Linear};
    while (true) {
        tween::value(object(), 1, 0, {this, &Title_TapStart::setAlpha}, evenly);
        co_await seconds(1);
        tween::value(object(), 0, 1, {this, &Title_TapStart::setAlpha}, evenly);
        co_await seconds(2);
    }
}

// Needs a CanvasGroup on the same object, which buildTitle adds before this component.
void Title_TapStart::setAlpha(float alpha) { object().get<CanvasGroup>().alpha = alpha; }

void buildTitle(Object& root) {
    auto& title = root.add<Title>();
    Canvas::cover(root, kit::kOrderPage);
    // The backdrop is kept in _bg because onPicture later replaces its image.
    root.add<Title_Init>()._bg = kit::backdrop(root, "Title/default").object();
    kit::picture(root, "Logo", at::topCentre(70, {640, 300}), "Title/logo");

    Object& area = kit::group(root, "TapArea");
    Button& tap = kit::addButton(area, {&title, &Title::GoingTopMenu}, kit::Click::MoveScene);
    tap.pressedScale = 1;
    Object& sign = kit::card(area, "TapStart", at::bottomCentre(150, {460, kit::kTouch}), kit::kWhite, kit::kPill);
    kit::label(sign, "Text", at::fill(), "タップしてスタート", kit::kHeading.in(kit::kAccentDeep));
    sign.add<CanvasGroup>();
    sign.add<Title_TapStart>();

    Object& version =
        kit::label(root, "Version", at::bottomLeft({kit::kMargin, 36}, {240, 40}), "", kit::kSmall.left().in(kit::kInk))
            .object();
    // The default kind would write the user id; VAR writes the version.
    version.add<UsetId>().kind = UsetId::PLAYER_DATA_STRING::VAR;
    Object& transfer = kit::button(root, "Transfer", at::bottomRight({kit::kMargin, 24}, {270, 68}), kTransferTitle,
                                   {&title, &Title::Mc_viewup}, kit::Style::Secondary)
                           .object();
    transfer.child("Text").get<Text>().style.size = 26;
    buildTransferView(root, title);
}

}  // namespace app
