#include "app/profile/settings/own_profile.h"

#include "app/backend/api/api.h"
#include "app/backend/api/api_connect_manager.h"
#include "app/backend/api/records.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/profile/friends/profile_card.h"
#include "app/profile/roster/icons.h"
#include "app/profile/settings/option.h"
#include "common/profile_limits.h"

namespace app {

void OwnProfile::showTexts() {
    _username->text = StatusKeeper::UserName;
    _birthmonth->text = monthText(StatusKeeper::BirthdayMonth);
    _useraria->text = StatusKeeper::Area;
}

void OwnProfile::loadTalentIcon() {
    icons::loadTalentBundle(StatusKeeper::CharaId, {this, [this](const std::shared_ptr<Bundle>& bundle) {
                                                        _talentIcon->sprite =
                                                            icons::talent(bundle, StatusKeeper::CharaId);
                                                        onTalentIcon();
                                                        loadMascotIcon();
                                                    }});
}

void OwnProfile::loadMascotIcon() {
    icons::loadMascotBundle({this, [this](const std::shared_ptr<Bundle>& bundle) {
                                 _mascotIcon->sprite = icons::mascot(bundle, StatusKeeper::MascotId);
                                 sayReady();
                             }});
}

void OwnProfile::sayReady() {
    if (option) option->get<Option>().SceneReadey();
}

void Profile_InitOP::start() {
    _hitokoto->text = StatusKeeper::Greeting;
    if (StatusKeeper::CharaId != StatusKeeper::kNoneChosen) return loadTalentIcon();
    if (StatusKeeper::MascotId != StatusKeeper::kNoneChosen) return loadMascotIcon();
    sayReady();
}

void Option_Init::start() {
    showTexts();
    loadTalentIcon();
    sayReady();
}

void Option_RePOPButton::Name_Button() {
    name_f->setText(StatusKeeper::UserName);
    popObj->setActive(true);
    kit::popIn(*name_view);
}

void Option_RePOPButton::com_Button() {
    com_f->setText(StatusKeeper::Greeting);
    popObj->setActive(true);
    kit::popIn(*com_view);
}

void Option_RePOPButton::RenameEnd() {
    if (name_f->text().empty()) return PopUpManager::Instance().PopUpAlert("ユーザー名を入れてください。", "");
    save("username", StatusKeeper::UserName, name_f->text());
}

void Option_RePOPButton::RecomEnd() {
    save("profileset", StatusKeeper::Greeting, com_f->text());
    _hitokoto->text = StatusKeeper::Greeting;
}

void Option_RePOPButton::save(std::string_view request, std::string& field, const std::string& typed) {
    const auto restore = [this, &field, before = std::exchange(field, typed)] {
        field = before;
        _hitokoto->text = StatusKeeper::Greeting;
    };
    api::post(request, ProfileSetJson(), {this, &Option_RePOPButton::showSaved}, {this, restore});
    APIConnectManager::Instance().LoadingAnimeStart();
}

void Option_RePOPButton::showSaved() {
    _name->text = StatusKeeper::UserName;
    Cancel();
    APIConnectManager::Instance().LoadingAnimeEnd();
}

void Option_RePOPButton::Cancel() {
    for (const auto& part : {name_view, com_view, popObj}) part->setActive(false);
}

void Option_RenameButton::RenameButton() {
    before_ = StatusKeeper::UserName;
    auto& dialogs = PopUpManager::Instance();
    dialogs.PopUpTextField("", {this, &Option_RenameButton::Cancel}, {this, &Option_RenameButton::RenameEnd});
    auto& field = dialogs.TextFieldsObj->child("InputField").get<InputField>();
    field.characterLimit = common::kLongestUserName;
    field.placeholder->get<Text>().text = "新しいユーザー名";
    auto& input = field.object().add<ReNameUser>();
    input.name = field;
    field.onEndEdit.add({&input, &ReNameUser::ReNameEnd});
}

void Option_RenameButton::RenameEnd() {
    auto& client = APIConnectManager::Instance();
    api::post("username", SendUserName(), {&client, &APIConnectManager::LoadingAnimeEnd},
              {this, &Option_RenameButton::restore});
    client.LoadingAnimeStart();
    PopUpManager::Instance().PopUpClose();
    name->text = StatusKeeper::UserName;
}

void Option_RenameButton::Cancel() {
    PopUpManager::Instance().PopUpClose();
    restore();
}

void Option_RenameButton::restore() { name->text = StatusKeeper::UserName = before_; }

void ReNameUser::ReNameEnd() {
    // The field is empty after an edit, and merely touching it again must not take back the name that it shows.
    if (std::exchange(edited_, true) && name->text().empty()) return;
    StatusKeeper::UserName = name->text();
    // So that the user still sees what the dialog's button would save.
    name->placeholder->get<Text>().text = name->text();
    name->setText("");
}

namespace {

Image& addFavourite(Object& row, std::string name, std::string caption, Callback<> onChange) {
    Object& card = kit::card(row, std::move(name), at::inRow());
    kit::label(card, "Caption", at::top(20, 48), std::move(caption), kit::kHeading.sized(28));
    kit::button(card, "Change", at::bottomCentre(24, {240, kit::kTouch}), "変更する", std::move(onChange));
    return kit::picture(card, "Icon", at::topCentre(78, {200, 200}));
}

Text& addFact(Object& list, std::string name, std::string caption) {
    Object& card = kit::card(list, std::move(name), at::inColumn(112));
    kit::label(card, "Caption", at::left(kit::kMargin, 170), std::move(caption), kit::kSmall.sized(28).left());
    return kit::label(card, "Text", at::fill(210, 8, 120, 8), "", kit::kHeading.left());
}

void addEditButton(Object& card, const Place& place, Callback<> onClick) {
    kit::iconButton(card, "Edit", place, "edit", std::move(onClick), kit::kAccentDeep);
}

Object& addEditPopUp(Option_RePOPButton& edit, std::string name, std::string title, float height, Callback<> save) {
    Object& dialog = kit::dialog(*edit.popObj, std::move(name), std::move(title), {kit::kDialogWidth, height});
    const Callback<> cancel{&edit, &Option_RePOPButton::Cancel};
    kit::button(dialog, "Cancel", kit::dialogButtonLeft(), "やめる", cancel, kit::Style::Secondary);
    kit::button(dialog, "Save", kit::dialogButtonRight(), "決定", std::move(save));
    kit::closeButton(dialog, cancel);
    return dialog;
}

void buildEditPopUps(Object& root, Option_RePOPButton& edit) {
    const auto hint = [](int limit) { return fmt::format("{}文字まで", limit); };
    edit.popObj = kit::group(root, "EditPopUps");
    edit.popObj->setActive(false);
    edit.name_view = addEditPopUp(edit, "name_view", "ユーザー名の変更", 420, {&edit, &Option_RePOPButton::RenameEnd});
    edit.name_f = kit::inputField(*edit.name_view, "InputField", at::top(140, kit::kTouch, 40),
                                  hint(common::kLongestUserName), common::kLongestUserName);
    edit.com_view = addEditPopUp(edit, "com_view", "ひとことの変更", 700, {&edit, &Option_RePOPButton::RecomEnd});
    edit.com_f = kit::textArea(*edit.com_view, "InputField", at::top(140, 370, 40), hint(common::kLongestGreeting),
                               common::kLongestGreeting);
}

}  // namespace

Option_Init& buildSummary(Object& menu) {
    Object& card = kit::card(menu, "Summary", at::inColumn(190), kit::kAccentShade);
    auto& summary = card.add<Option_Init>();
    summary._talentIcon = kit::picture(card, "Talent", at::midLeft(24, {140, 140}));
    summary._mascotIcon = kit::picture(card, "Mascot", at::bottomLeft({126, 16}, {76, 76}));
    const kit::Type type = kit::kHeading.left().onPicture();
    summary._username = kit::label(card, "Name", at::top(36, 60, 224, 100), "", type.sized(36));
    summary._birthmonth = kit::label(card, "Month", at::topLeft({262, 106}, {90, 44}), "", type.sized(28));
    summary._useraria = kit::label(card, "Area", at::topLeft({400, 106}, {190, 44}), "", type.sized(28));
    kit::icon(card, "MonthIcon", at::topLeft({224, 112}, {32, 32}), "favorite", kit::kWhite);
    kit::icon(card, "AreaIcon", at::topLeft({362, 112}, {32, 32}), "place", kit::kWhite);

    auto& rename = card.add<Option_RenameButton>();
    rename.name = summary._username;
    kit::iconButton(card, "Rename", at::topRight({12, 22}, Vec2(kit::kTouch)), "edit",
                    {&rename, &Option_RenameButton::RenameButton});
    return summary;
}

void buildProfilePanel(Object& panel, Option& option) {
    auto& profile = panel.add<Profile_InitOP>();
    auto& edit = panel.add<Option_RePOPButton>();
    profile.option = option.object();

    Object& list = kit::column(panel, "Profile");
    Object& favourites = kit::row(list, "Favourites", at::inColumn(410), {.shareEqually = true});
    profile._talentIcon = addFavourite(favourites, "Talent", "推しメン", {&option, &Option::MoveTalent});
    profile._mascotIcon = addFavourite(favourites, "Mascot", "推しマスコット", {&option, &Option::MoveMascot});

    edit._name = profile._username = addFact(list, "UserName", "ユーザー名");
    addEditButton(list.child("UserName"), at::midRight(16, Vec2(kit::kTouch)),
                  {&edit, &Option_RePOPButton::Name_Button});
    profile._birthmonth = addFact(list, "Month", "推し月");
    profile._useraria = addFact(list, "Area", "地域");

    Object& greeting = kit::card(list, "Greeting", at::inColumn(328));
    kit::label(greeting, "Caption", at::top(24, 48, kit::kMargin), "ひとこと", kit::kSmall.sized(28).left());
    edit._hitokoto = profile._hitokoto =
        kit::label(greeting, "Text", at::fill(kit::kMargin, 92, kit::kMargin, 20), "", kit::kBody.left());
    profile._hitokoto->verticalAlign = VerticalAlign::Top;
    addEditButton(greeting, at::topRight({16, 4}, Vec2(kit::kTouch)), {&edit, &Option_RePOPButton::com_Button});

    buildEditPopUps(option.object(), edit);
}

}  // namespace app
