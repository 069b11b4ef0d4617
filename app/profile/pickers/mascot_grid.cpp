/*
 * Builds the page that the mascot pickers share: a tile for each species, and behind it a
 * container of icons. `MascotPick_init` works in phases, each starting the next: it gathers the
 * names, then fills and hides one container after another, calling `onIconCreated` for the
 * picker's own additions. The switcher shows either the tiles or one container, and its back
 * button leads from icons to tiles and from there to `leave`. `kGroups`, the name tables and
 * `common::kAllSpecies` are joined by index, so their orders have to match.
 */
#include "app/profile/pickers/mascot_grid.h"

#include "app/frame/kit/lists.h"
#include "app/frame/kit/page.h"
#include "app/profile/roster/talent_data_conveter.h"
#include "common/roster.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

using Switcher = MascotPick_MascotButtonsController;

constexpr int kColumns = 4;
constexpr float kIconSize = 124;
constexpr Vec2 kFirstIcon{40, -116};
// The vertical step is negative because rows run downwards from the top edge.
constexpr Vec2 kIconPitch{165, -165};
/// Where in its container an icon's position counts from, so that the grid is centred.
constexpr Vec2 kIconOrigin{87.5f, 24};

/// In the order of `common::kAllSpecies`.
struct Group {
    const char* container;
    Ref<Object> Switcher::*field;
    void (Switcher::*show)();
};

// The member pointers let one loop in `buildMascotGroups` make each container, store it in its
// field and bind its tile.
constexpr Group kGroups[] = {
    {"UsagiIcons", &Switcher::_usaImage, &Switcher::DispUsagiIcons},
    {"DogIcons", &Switcher::_dogImage, &Switcher::DispDogiIcons},
    {"QuobIcons", &Switcher::_quobImage, &Switcher::DispQuobiIcons},
    {"CatIcons", &Switcher::_catImage, &Switcher::DispCatIcons},
    {"PomulIcons", &Switcher::_pomulImage, &Switcher::DispPomulIcons},
    {"VarroIcons", &Switcher::_varroImage, &Switcher::DispVarroIcons},
};

Sprite iconOf(std::string_view talentName) {
    return resource<Sprite>("Mascot_Icons/" + TalentDataConveter::TalentNameToDataNameConvert(talentName, "ss"));
}

void buildGroupButton(Object& list, common::Species species, Callback<> onClick) {
    const auto owners = common::mascotOwners(species);
    Object& tile = kit::card(list, std::string(common::speciesWord(species)), at::centre({0, 0}));
    // Takes the first owner's mascot for the tile, so a species needs at least one owner.
    kit::picture(tile, "Icon", at::topCentre(28, {210, 210}), iconOf(owners.front()->name));
    kit::label(tile, "Name", at::bottom(62, 52, 16), std::string(common::speciesDisplayName(species)), kit::kHeading);
    kit::label(tile, "Count", at::bottom(24, 36), fmt::format("全{}種", owners.size()), kit::kSmall);
    kit::addButton(tile, std::move(onClick));
}

/// Fills the room that a small group leaves.
void buildFooter(Object& container, common::Species species) {
    // Sixteen icons fill four rows and still leave room. A seventeenth starts a fifth row, and the
    // footer is left out.
    constexpr size_t kMostIcons = 4 * kColumns;
    if (common::mascotOwners(species).size() > kMostIcons) return;
    Object& footer = kit::panel(container, "Footer", at::bottom(kit::kMargin, 420, kit::kMargin), kit::kAccentSoft);
    kit::label(footer, "Name", at::top(36, 56), std::string(common::speciesDisplayName(species)), kit::kTitle);
    kit::label(footer, "Hint", at::top(100, 44), "アイコンをタップしてえらんでね", kit::kSmall.sized(26));
    kit::picture(footer, "Parade", at::bottom(40, 200, 24), "Loading/parade");
}

}  // namespace

void MascotPick_IconButtonController::start() {
    object().get<Button>().onClick.add({this, &MascotPick_IconButtonController::ButtonAction});
    object().child("Name").get<Text>().text = TalentDataConveter::ConvertToMascotName(nameOrNickname());
}

std::string MascotPick_IconButtonController::nameOrNickname() const {
    // The result goes into `ConvertToMascotName`, so the shared mascot is looked up by its
    // nickname and the others by their talent's name.
    return _tarentName == common::talentByCode(common::kPomulTalent)->name ? std::string(common::kPomulNickname)
                                                                           : _tarentName;
}

bool MascotPick_IconButtonController::isAsset(std::string_view assetname) const {
    // Keeps what stands before the first underscore, so "1300_a" gives "1300". Without an
    // underscore `find` gives `npos`, and the whole name is kept.
    const std::string_view sold = assetname.substr(0, assetname.find('_'));
    const std::string code = TalentDataConveter::TalentNameToDataNameConvert(_tarentName, "");
    // The shared mascot is matched under two codes, its talent's own and 1300.
    return sold == code || (sold == "1300" && code == common::kPomulTalent);
}

void MascotPick_IconButtonController::markOwned() {
    object().get<Image>().color = Color::grey(155 / 255.f);
    object().child("Image").setActive(true);
    object().get<Button>().interactable = false;
    buyFlag = true;
}

void MascotPick_init::start() {
    // The resets below still come in time: `createIcons`, which raises `_initEndflag`, is reached
    // only after two waits for the next frame.
    PhaseTransitioner(NameRegistration());
    dowlodingflag = true;
    _initEndflag = false;
    count = 0;
}

Routine MascotPick_init::NameRegistration() {
    logs::debug("NameRegistration");
    // One index picks the table, the species and the container, so a species added in one place
    // has to be added at the same position in all three.
    const std::array tables{&Duved, &Dog, &Quob, &Cat, &Pomul, &Varro};
    const Ref<Object> containers = Object::find("IconsButtons");
    for (size_t group = 0; group < tables.size(); ++group) {
        NameTable& table = *tables[group];
        // The size before insertion is the key, so keys run 0, 1, 2 without gaps. `createIcons`
        // counts on that when it goes from 0 to the size.
        for (const auto* owner : common::mascotOwners(common::kAllSpecies[group]))
            table.emplace(table.size(), owner->name);
        groupDateDictionary.emplace_back(containers->child(kGroups[group].container), &table);
    }
    Wendrigoo = Varro;
    for (const auto& talent : common::talentByCode("1201")->unit->members) ulmaro.emplace(ulmaro.size(), talent.name);
    co_await nextFrame();
    // Hands `_maincol`, which holds this routine, to the next phase, so it has to stay the last
    // step.
    PhaseTransitioner(ImageLoad());
}

Routine MascotPick_init::ImageLoad() {
    logs::debug("ImageLoad");
    co_await nextFrame();
    PhaseTransitioner(createIcons());
}

Routine MascotPick_init::createIcons() {
    for (const auto& [container, table] : groupDateDictionary) {
        GroupDate = table;
        for (int k = 0; k < std::ssize(*table); ++k) createIcon(*container, k);
        container->setActive(false);
        // Already up after the first container, so a `PickerRoot` that waits for it can report the
        // scene ready while later groups are still being filled.
        _initEndflag = true;
        co_await nextFrame();
    }
}

void MascotPick_init::createIcon(Object& container, int k) {
    _nowtalentName = GroupDate->at(k);
    Object& icon = Icon.instantiate(&container);
    dowlodingflag = true;
    _nowtalenNameDic.push_back(_nowtalentName);
    icon.get<Image>().sprite = iconOf(_nowtalentName);
    // The division drops the remainder and gives the row. Icon 6 is in column 2 of row 1, at x =
    // 40 + 2 * 165 = 370 and y = -116 - 165 = -281.
    icon.anchoredPosition = kFirstIcon + kIconPitch * Vec2(k % kColumns, k / kColumns);
    auto& controller = icon.get<MascotPick_IconButtonController>();
    controller._tarentName = _nowtalentName;
    _nowobj.emplace_back(icon);
    onIconCreated(controller);
}

// Hides no other container: the tiles that lead here are shown again only after `DispMascotList`
// has hidden them all.
void Switcher::showGroup(Object& container) {
    container.setActive(true);
    showList(false);
}

void Switcher::showList(bool shown) {
    for (Object* button : object().children()) button->setActive(shown);
    _headersystem->child("HeaderTitleFont").get<Text>().text = shown ? "MASCOT" : "MASCOT LIST";
    _sceneflag = shown;
}

void Switcher::DispMascotList() {
    logs::debug("_sceneflag = {}", _sceneflag ? "True" : "False");
    // With the tiles already showing there is nothing to step back to inside the picker, so
    // control passes to `leave`.
    if (_sceneflag) return leave();
    for (Object* container : _iconsbuttons->children()) container->setActive(false);
    showList(true);
}

void buildMascotGroups(Object& body, Switcher& switcher) {
    auto& layout = switcher.object().add<Grid>();
    layout.columns = 2;
    layout.cell = {333, 368};
    layout.spacing = Vec2(24);
    layout.padding = kit::kMargin;

    // Expects the page to have its header beside `body` already; `showList` writes the title
    // there.
    switcher._headersystem = body.parent()->child("HeaderSystem");
    switcher._iconsbuttons = kit::group(body, "IconsButtons");
    for (size_t index = 0; index < std::size(kGroups); ++index) {
        const Group& group = kGroups[index];
        buildGroupButton(switcher.object(), common::kAllSpecies[index], {&switcher, group.show});
        switcher.*group.field = kit::group(*switcher._iconsbuttons, group.container);
        buildFooter(*(switcher.*group.field), common::kAllSpecies[index]);
    }
}

Object& buildMascotPicker(Object& body, Switcher& switcher, Builder extendIcon, const AddMascotGrid& addGrid,
                          Callback<> back) {
    buildMascotGroups(body, switcher);
    // Relies on `buildMascotGroups` having set `_headersystem`. A `back` that is given replaces
    // the step from icons to tiles altogether.
    kit::backButton(*switcher._headersystem, back ? std::move(back) : Callback<>{&switcher, &Switcher::DispMascotList});
    Object& controller = body.addChild("MainController");
    MascotPick_init& grid = addGrid ? addGrid(controller) : controller.add<MascotPick_init>();
    // Has to be set before the grid reaches `createIcon`, which instantiates it.
    grid.Icon = mascotIconTemplate(std::move(extendIcon));
    return controller;
}

Template mascotIconTemplate(Builder extend) {
    return {
        "MascotIcon", [extend = std::move(extend)](Object& icon) {
            // Turns the origin into a fraction of the container, counted from its upper left
            // corner: in one 700 wide, 87.5 becomes 0.125. The container therefore needs its size
            // before icons are made.
            icon.anchorMin = icon.anchorMax = Vec2(0, 1) + kIconOrigin / icon.parent()->size();
            icon.sizeDelta = Vec2(kIconSize);
            kit::addShadow(icon);
            kit::addPicture(icon);
            // White adds no tint of its own to a disabled button, so an owned icon shows the grey
            // from `markOwned`.
            kit::addButton(icon).disabledTint = Color::white();
            kit::label(icon, "Name", at::topCentre(kIconSize + 3, {162, 32}), "", kit::kBody.sized(22)).raycastTarget =
                true;
            kit::chip(icon, "Image", at::centre({112, 40}), "購入済み", kit::kInk).object().parent()->setActive(false);
            icon.add<MascotPick_IconButtonController>();
            // Runs last, so that the picker's additions find the label, the badge and the
            // controller in place.
            extend(icon);
        }};
}

}  // namespace app
