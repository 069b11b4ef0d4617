#include "app/profile/registration/first_login.h"

#include "app/backend/api/api.h"
#include "app/backend/api/api_connect_manager.h"
#include "app/backend/api/records.h"
#include "app/backend/bundles/asset_bundle_load_manager.h"
#include "app/frame/components/switches.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/kit/kit.h"
#include "app/frame/state/save_load_manager.h"
#include "app/profile/registration/start_pickers.h"
#include "app/profile/roster/talent_data_conveter.h"
#include "common/profile_limits.h"
#include "common/roster.h"
#include "engine/assets/resources.h"
#include "platform/prefs.h"

namespace app {
namespace {

constexpr const char* kTitle = "ユーザー登録";
using Draft = SaveLoadManager::RegistrationDraft;

/// A heading and, below it, a picture button with a caption.
void buildPick(Object& board, std::string name, float x, std::string heading, Callback<> onClick) {
    constexpr float kWidth = 300, kTop = 596, kPicture = 220;
    kit::sectionTitle(board, std::move(heading), at::topLeft({x, kTop}, {kWidth, 48}));
    Object& button =
        kit::group(board, std::move(name), at::topLeft({x + (kWidth - kPicture) / 2, kTop + 68}, Vec2(kPicture)));
    kit::addPicture(button);
    Object& empty = kit::panel(button, "Empty", at::fill(), kit::kAccentSoft, 48);
    kit::icon(empty, "Icon", at::centre({96, 96}), "add", kit::kAccent);
    kit::label(button, "Name", at::topCentre(kPicture + 12, {kWidth, 48}), "タップしてえらぶ",
               kit::kBody.sized(26).bold());
    kit::addButton(button, std::move(onClick), kit::Click::MoveScene);
}

}  // namespace

const std::vector<std::string> FirstLogin::month{"お気に入りの月を選択してください",
                                                 "1月",
                                                 "2月",
                                                 "3月",
                                                 "4月",
                                                 "5月",
                                                 "6月",
                                                 "7月",
                                                 "8月",
                                                 "9月",
                                                 "10月",
                                                 "11月",
                                                 "12月"};

// clang-format off
const std::vector<std::string> FirstLogin::area{
    "地域を選択してください", "宇宙", "地球",
    "北海道", "青森県", "岩手県", "宮城県", "秋田県", "山形県", "福島県",
    "茨城県", "栃木県", "群馬県", "埼玉県", "千葉県", "東京都", "神奈川県",
    "新潟県", "富山県", "石川県", "福井県", "山梨県", "長野県", "岐阜県", "静岡県", "愛知県",
    "三重県", "滋賀県", "京都府", "大阪府", "兵庫県", "奈良県", "和歌山県",
    "鳥取県", "島根県", "岡山県", "広島県", "山口県", "徳島県", "香川県", "愛媛県", "高知県",
    "福岡県", "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県", "鹿児島県", "沖縄県"};
// clang-format on

void FirstLogin::start() {
    DispatchEvent(VelmorEvent::SCENE_READY);
    _userName = object().child("UiBoard/UserName").get<InputField>();
    _area = object().descendant("Area_L").get<Text>();
    _userName->setText(prefs::getString(Draft::kName));
    Month_down->setOptions(month);
    Month_down->setValue(prefs::getInt(Draft::kMonth));
    Area_down->setOptions(area);
    Area_down->setValue(prefs::getInt(Draft::kArea));

    if (const auto* talent = common::talentByCode(StatusKeeper::CharaId)) {
        showPick("ButtonMan", "Talent_Icons/tr" + talent->code, talent->name);
    }
    if (const auto* owner = common::talentByCode(StatusKeeper::MascotId)) {
        showPick("ButtonMascotte", "Mascot_Icons/ss" + owner->code, common::mascotDisplayName(*owner));
    }
}

void FirstLogin::showPick(std::string_view button, const std::string& picturePath, std::string_view name) {
    logs::debug("{}", picturePath);
    Object& pick = object().child("UiBoard").child(button);
    pick.get<Image>().sprite = resource<Sprite>(picturePath);
    pick.child("Empty").setActive(false);
    pick.child("Name").get<Text>().text = name;
}

void FirstLogin::leaveFor(std::string_view eventName) {
    prefs::setString(Draft::kName, _userName->text());
    prefs::setInt(Draft::kMonth, Month_down->value());
    prefs::setInt(Draft::kArea, Area_down->value());
    DispatchEvent(eventName);
}

std::string FirstLogin::complaints() const {
    std::string message;
    if (_userName->text().empty()) message += "ユーザー名,";
    if (birthdayMonth == 0) message += "お気に入りの月,";
    if (Area_down->value() == 0) message += "地域,";
    if (StatusKeeper::CharaId == common::kNoTalent) message += "推しメン,";
    if (StatusKeeper::MascotId == common::kNoTalent) message += "マスコット,";
    if (!message.empty()) {
        logs::debug("errorstring.Length {}", message.size());
        message.pop_back();
        message += "を設定してください。";
    }
    if (_userName->text() == "unkown") message += "使用できない名前です。";
    return message;
}

void FirstLogin::UserAdd() {
    birthdayMonth = Month_down->value();
    auto& dialogs = PopUpManager::Instance();
    if (const std::string message = complaints(); !message.empty()) return dialogs.PopUpAlert(message, kTitle);
    dialogs.PopUpChoice("お気に入りの月、地域は登録後変更ができません。\nこの内容で登録して\nよろしいですか？", kTitle,
                        {this, &FirstLogin::No}, {this, &FirstLogin::Yes}, {});
}

void FirstLogin::DummyDownload() {
    No();
    PopUpManager::Instance().PopUpMessage(
        "970MBのデータを\nダウンロードします \n※通信状態の良い場所で\nダウンロードしてください\nWi-Fi推奨です", "確認",
        {this, &FirstLogin::Yes});
}

void FirstLogin::No() { PopUpManager::Instance().PopUpClose(); }

void FirstLogin::Yes() {
    object().get<CanvasGroup>().interactable = false;
    pickedTalent_ = StatusKeeper::CharaId;
    pickedMascot_ = StatusKeeper::MascotId;
    StatusKeeper::UserName = _userName->text();
    StatusKeeper::BirthdayMonth = birthdayMonth;
    StatusKeeper::Area = _area->text;
    StatusKeeper::MascotId = TalentDataConveter::TalentNameToMascotDataConvert(pickedMascot_, "");
    AssetBundleLoadManager::Instance().FirebaseLoadingUiColor({this, &FirstLogin::LoadAssetUi},
                                                              {this, &FirstLogin::undoRegistration});
}

void FirstLogin::LoadAssetUi() { after(0.5f, {this, &FirstLogin::TestStaminaRec}); }

void FirstLogin::TestStaminaRec() {
    api::post("profileset", ProfileSetJson{}, {this, &FirstLogin::getJson}, {this, &FirstLogin::undoRegistration});
}

// Until the server holds the profile the user keeps the placeholder name, and the form expects talent codes.
void FirstLogin::undoRegistration() {
    StatusKeeper::UserName = StatusKeeper::kUnknownName;
    StatusKeeper::CharaId = pickedTalent_;
    StatusKeeper::MascotId = pickedMascot_;
    object().get<CanvasGroup>().interactable = true;
}

void buildFirstLogin(Object& root) {
    constexpr float kInset = 60;
    auto& form = root.add<FirstLogin>();
    root.add<CanvasGroup>();
    Object& board = kit::page(root, "PROFILE", {}, {.menu = false, .bodyName = "UiBoard"});

    kit::label(board, "Welcome", at::top(16, 60), "ようこそ！あなたのことを教えてください", kit::kBody.bold());
    kit::card(board, "Card", at::top(88, 900, kit::kMargin), kit::kWhite, kit::kDialogRadius);
    const auto field = [&](int row, std::string heading) {
        const float top = 112.f + row * 160;
        kit::sectionTitle(board, std::move(heading), at::top(top, 48, kInset));
        return at::top(top + 54, kit::kTouch, kInset);
    };
    const std::string hint = fmt::format("{}文字まで", common::kLongestUserName);
    board.add<InputNavigator>().firstSelected =
        kit::inputField(board, "UserName", field(0, "ユーザー名"), hint, common::kLongestUserName);
    form.Month_down = kit::dropdown(board, "Month", field(1, "お気に入りの月"));
    form.Area_down = kit::dropdown(board, "Area", field(2, "地域"));
    form.Area_down->caption->object().name = "Area_L";
    buildPick(board, "ButtonMan", kInset, "推しメン", {&form, &FirstLogin::MoveToTalentList});
    buildPick(board, "ButtonMascotte", 390, "推しマスコット", {&form, &FirstLogin::MoveToMascotList});

    kit::label(board, "Note", at::bottom(164, 40), "お気に入りの月と地域は、登録後に変更できません", kit::kSmall);
    kit::button(board, "Register", at::bottomCentre(48, {460, 100}), "登録する", {&form, &FirstLogin::UserAdd});
}

void registerRegistration() {
    scenes::define("FirstLogin", buildFirstLogin);
    scenes::define("StartTalentPick", buildStartTalentPick);
    scenes::define("StartMascotPick", buildStartMascotPick);
}

}  // namespace app
