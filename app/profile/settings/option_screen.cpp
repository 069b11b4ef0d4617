// The look of the settings screen: its menu, and the sections that have no file of their own.

#include "app/frame/components/tint.h"
#include "app/frame/kit/kit.h"
#include "app/frame/state/status_keeper.h"
#include "app/profile/friends/profile_card.h"
#include "app/profile/push/push_op.h"
#include "app/profile/settings/friend_tabs.h"
#include "app/profile/settings/option.h"
#include "app/profile/settings/own_profile.h"
#include "engine/assets/resources.h"
#include "platform/settings.h"

namespace app {
namespace {

using Handler = void (Option::*)();

struct Entry {
    const char* name;
    const char* symbol;
    const char* caption;
    Handler handler;
};

constexpr Entry kTiles[] = {
    {"Profile", "badge", "プロフィール", &Option::P_panelUP},
    {"Friend", "group", "フレンド", &Option::F_panelUP},
    {"Push", "notifications", "通知設定", &Option::Puhs_panelUP},
    {"Sound", "volume_up", "サウンド", &Option::S_panelUP},
    {"ModelChange", "phonelink_setup", "データ引継ぎ", &Option::M_panelUP},
    {"Help", "help", "ヘルプ", &Option::Help_panelUP},
};

constexpr Entry kRows[] = {
    {"Contact", "mail", "お問い合わせ", &Option::Contact_bt},
    {"Service", "description", "利用規約", &Option::Service_panelUP},
    {"Privacy", "privacy_tip", "プライバシーポリシー", &Option::Privacy_panelUP},
    {"Commercial", "storefront", "特定商取引法の表記", &Option::Commercial_panelUP},
    {"Payment", "account_balance", "資金決済法に基づく表記", &Option::Payment_panelUP},
};

/// Keeps the number of friend requests that wait on its object's badge.
class RequestBadge : public Component {
    void update() override { kit::showBadge(object(), static_cast<int>(StatusKeeper::requestFriends.size())); }
};

void buildMenu(Object& body, Option& option) {
    Object& menu = kit::scrollColumn(body, "Menu", at::fill(), {.spacing = 12, .padding = 24});
    option.summary = buildSummary(menu);
    Object& tiles = kit::grid(menu, "Tiles", at::inColumn(0), 3, {218, 170}, {18, 18});
    tiles.get<Grid>().padding = 8;
    for (const Entry& entry : kTiles) {
        Object& tile = kit::card(tiles, entry.name, at::fill());
        kit::icon(kit::panel(tile, "Disc", at::topCentre(20, {88, 88}), kit::kAccentSoft, kit::kPill), "Icon",
                  at::centre({52, 52}), entry.symbol);
        kit::label(tile, "Text", at::bottom(12, 44, 8), entry.caption, kit::kHeading.sized(28));
        kit::addButton(tile, {&option, entry.handler});
    }
    kit::badge(tiles.child("Friend"));
    tiles.child("Friend").add<RequestBadge>();
    for (const Entry& entry : kRows)
        kit::menuRow(menu, entry.name, entry.symbol, entry.caption, {&option, entry.handler});
}

/// A hidden panel that covers the menu.
Object& addSection(Object& body, std::string name) {
    Object& panel = kit::group(body, std::move(name));
    panel.setActive(false);
    kit::backdrop(panel).raycastTarget = true;
    return panel;
}

Object& addTintedSection(Object& body, std::string name) {
    Object& panel = addSection(body, std::move(name));
    panel.add<UI_ColorInit>();
    panel.add<CanvasGroup>().alpha = 0;
    panel.add<Option_colorwait>();
    return panel;
}

Slider& addVolume(Object& list, Option& option, const Entry& entry, Handler save) {
    Object& card = kit::card(list, entry.name, at::inColumn(230));
    kit::icon(card, "Icon", at::topLeft({36, 36}, {52, 52}), entry.symbol);
    kit::label(card, "Text", at::top(36, 52, 104, 200), entry.caption, kit::kHeading.left());
    Text& share =
        kit::label(card, "Value", at::topRight({36, 36}, {150, 52}), "0", kit::kTitle.right().in(kit::kAccentDeep));
    Slider& slider = kit::slider(card, "Slider", at::bottom(kit::kMargin, kit::kTouch, 36), {&option, entry.handler});
    slider.onChange.add({&share, [&share](float value) { share.text = fmt::format("{:.0f}", value * 100); }});
    slider.onRelease.add({&option, save});
    return slider;
}

void buildSound(Option& option) {
    Object& list = kit::column(*option.Sound_view, "Volumes");
    option.bgm_sli = addVolume(list, option, {"Bgm", "music_note", "BGM", &Option::Bgm_Change}, &Option::Bgm_set);
    option.se_sli = addVolume(list, option, {"Se", "graphic_eq", "効果音", &Option::Se_Change}, &Option::Se_set);
    option.voice_sli =
        addVolume(list, option, {"Voice", "record_voice_over", "ボイス", &Option::Voice_Change}, &Option::Voice_set);
    option.bgm_sli->object().add<EventTrigger>().on(PointerAction::Down, {&option, &Option::Bgm_start});
    addMascotTip(*option.Sound_view, at::bottom(120, 200, kit::kMargin), "つまみを動かして、\n好きな音量にしてね♪");
}

void buildWeb(Option& option) {
    option.webHolder = kit::group(*option.web_view, "WebHolder");
    option.webView = option.webHolder->add<WebView>();
    option._url1 = settings().link("links.help");
    option._url2 = settings().link("links.terms");
    option._url3 = settings().link("links.privacy_policy");
    option._url4 = settings().link("links.commercial_notice");
    option._url5 = settings().link("links.payment_notice");
}

/// A hidden holder for a pop-up that opens over another.
std::pair<Ref<Object>, Ref<Object>> addUpperDialog(Object& root, std::string holderName, std::string name,
                                                   std::string title, float height) {
    Object& holder = kit::group(root, std::move(holderName));
    holder.setActive(false);
    Object& dialog = kit::dialog(holder, std::move(name), std::move(title), {kit::kDialogWidth, height});
    ++dialog.get<Canvas>().order;
    return {holder, dialog};
}

Text& addCodeField(Object& dialog, std::string name, float y, std::string heading) {
    kit::sectionTitle(dialog, std::move(heading), at::top(y, 48, 40));
    Object& well = kit::panel(dialog, std::move(name), at::top(y + 56, 96, 40), kit::kAccentSoft);
    return kit::label(well, "Text", at::fill(16, 0, 16, 0), "", kit::kTitle.sized(46));
}

void buildTransfer(Object& root, Option& option) {
    Object& ask = kit::dialog(root, "ModelChange_view", "データ引継ぎ", {kit::kDialogWidth, 680});
    option.ModelChange_view = ask;
    kit::label(ask, "Text", kit::dialogBody(),
               "新しい端末にデータを移すための\n引継ぎコードを発行します。\n\n新しい端末のタイトル画面で、\n"
               "IDとコードを入力してください。\n発行しなおすと、前のコードは\n使えなくなります。");
    kit::button(ask, "Cancel", kit::dialogButtonLeft(), "やめる", {&option, &Option::M_Canselbt},
                kit::Style::Secondary);
    kit::button(ask, "GetCode", kit::dialogButtonRight(), "発行する", {&option, &Option::GetCode});
    kit::closeButton(ask, {&option, &Option::M_backbt});

    std::tie(option.mcpoppanel_view, option.mcpop_view) =
        addUpperDialog(root, "mcpoppanel_view", "mcpop_view", "引継ぎコード", 760);
    Object& shown = *option.mcpop_view;
    option.user_id = addCodeField(shown, "user_id", 124, "ユーザーID");
    option.mc_code = addCodeField(shown, "mc_code", 300, "引継ぎコード");
    kit::label(shown, "Warning", at::top(480, 110, 40),
               "必ずメモを取ってください。\nコードは誰にも教えないでください。", kit::kBody.sized(28).in(kit::kBadge));
    kit::button(shown, "Ok", kit::dialogButton(), "OK", {&option, &Option::Mpop_backbt});
    kit::closeButton(shown, {&option, &Option::Mpop_backbt2});
}

void buildShopPopUp(Object& root, Option& option) {
    std::tie(option.popObj, option.shop_pop) = addUpperDialog(root, "popObj", "shop_pop", "確認", 560);
    Object& dialog = *option.shop_pop;
    kit::picture(dialog, "Dia", at::topCentre(130, {110, 110}), "Kit/dia");
    kit::label(dialog, "Text", at::top(250, 130, 40), "ダイヤが足りません。\nショップに移動しますか？");
    kit::button(dialog, "No", kit::dialogButtonLeft(), "いいえ", {&option, &Option::Shop_clos}, kit::Style::Secondary);
    kit::button(dialog, "Shop", kit::dialogButtonRight(), "ショップへ", {&option, &Option::MoveShop});
}

}  // namespace

void buildOption(Object& root) {
    auto& option = root.add<Option>();
    root.add<UI_ColorInit>();
    option.bgm_TopMenu = resource<Clip>("Sounds/bgm_home");
    option.SeClip = resource<Clip>("Sounds/button13_yes");

    Object& body = kit::page(root, "OPTION", {&option, &Option::BackButton});
    option._headersystem = root.child("HeaderSystem");
    buildMenu(body, option);

    option.Profile_view = addSection(body, "Profile_view");
    buildProfilePanel(*option.Profile_view, option);
    option.Friend_view = addTintedSection(body, "Friend_view");
    buildFriendTabs(option);
    option.Push_view = addTintedSection(body, "Push_view");
    option.push_op = buildPushPanel(*option.Push_view);
    option.Sound_view = addTintedSection(body, "Sound_view");
    buildSound(option);
    option.web_view = addSection(body, "web_view");
    buildWeb(option);

    buildTransfer(root, option);
    buildShopPopUp(root, option);
}

}  // namespace app
