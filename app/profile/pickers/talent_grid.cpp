/*
 * Builds a scrolling board of unit bars that unfold to show talent icons, and keeps the list of
 * picks. Each unit's panel is the first child of the one before, so moving one panel carries all
 * units below it along. `InitScene` gathers the names, makes the icons hidden, opens the first
 * unit, and then raises `_initEndflag` and emits `built`. `TalentIconObserver` polls that flag
 * before it attaches anything to the icons. Bars that open or close adjust the scroll limit they
 * share on the board.
 */
#include "app/profile/pickers/talent_grid.h"

#include <utility>

#include "app/frame/kit/controls.h"
#include "app/profile/roster/talent_data_conveter.h"
#include "common/roster.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

// Tells icons from a panel's other children, so it has to match the name that instances of the
// "TalentIcon" template get.
constexpr std::string_view kIconName = "TalentIcon(Clone)";
constexpr const char* kBoardPath = "UI/UiBoard";
constexpr const char* kOpenMark = " ▼";
constexpr const char* kClosedMark = " ▶";

constexpr float kTopMargin = 20;
constexpr float kBarHeight = 76;
constexpr float kIconSize = 118;
constexpr int kColumns = 4;
constexpr Vec2 kFirstIcon{40, -116};
constexpr Vec2 kIconPitch{160, -135};
/// Where in its panel an icon's position counts from, so that the grid is centred and clears the bars.
constexpr Vec2 kIconOrigin{95, -27};

std::vector<Object*> iconsOf(const Object& panel) {
    auto children = panel.children();
    std::erase_if(children, [](const Object* child) { return child->name != kIconName; });
    return children;
}

/// The camera has no stand pictures of these two.
bool offeredOnlyAsFavourite(const common::Talent& talent) { return talent.code == "0506" || talent.code == "0605"; }

void buildIcon(Object& icon) {
    icon.anchorMin = icon.anchorMax = Vec2(0, 1) + kIconOrigin / icon.parent()->size();
    icon.sizeDelta = Vec2(kIconSize);
    kit::addShadow(icon);
    kit::addPicture(icon);
    kit::addButton(icon);
    icon.add<IconButtonController>();
}

/// Gives the panel's first child, in which the next unit's panel is built.
Object& buildPanel(Object& panel, const common::Unit& unit) {
    // `InitScene::NameRegistration` finds the panel by this name.
    panel.name = unit.word;
    // Made before the bar and the labels so that it is child 0, which is how the other code
    // reaches the next unit.
    Object& next = kit::group(panel, "End", at::top(BarButtonController::HABA, BarButtonController::HABA));
    auto& controller = panel.add<BarButtonController>();

    Object& bar = kit::card(panel, "Bar", at::top(0, kBarHeight, kit::kMargin), kit::kWhite, 24);
    kit::addButton(bar, {&controller, &BarButtonController::PullDownFunction});
    kit::label(bar, "Name", at::fill(76, 0, 250, 0), std::string(unit.displayName), kit::kBody.bold().left());
    kit::label(bar, "Word", at::right(28, 220), std::string(unit.word), kit::kSmall.right());
    kit::label(panel, "TabIcon", at::topLeft({kit::kMargin + 8, 0}, {56, kBarHeight}), kClosedMark,
               kit::kSmall.in(kit::kAccentDeep));
    return next;
}

}  // namespace

void TalentPickMainController::TalentRemovePick(const std::string& talent) {
    // A name that is not in the list leaves it unchanged.
    if (const auto found = std::ranges::find(*TalentPickList, talent); found != TalentPickList->end()) {
        TalentPickList->erase(found);
    }
}

void IconButtonController::ButtonAction() {
    auto& picks = Object::find("MainController")->get<TalentPickMainController>();
    // Flag and list have to agree beforehand. An icon restored as picked needs the flag set, or
    // its first tap would add the talent instead of removing it.
    buttonstate = !buttonstate;
    buttonstate ? picks.TalentAddPick(_tarentName) : picks.TalentRemovePick(_tarentName);
    logs::debug("{}", _tarentName);
}

void BarButtonController::start() { _uiboard = Object::find(kBoardPath)->get<GUI_PositionController>(); }

void BarButtonController::PullDownFunction() {
    dispflag = !dispflag;
    _nowDisplay += dispflag ? 1 : -1;
    switchRoutine(_maincol, dispflag ? open() : close());
}

void BarButtonController::showIcons(bool shown) {
    for (Object* icon : iconsOf(object())) icon->setActive(shown);
    object().child("TabIcon").get<Text>().text = shown ? kOpenMark : kClosedMark;
}

Routine BarButtonController::open() {
    logs::debug("_nowDisplay {}", _nowDisplay);
    showIcons(true);
    Object& next = object().child(0);
    // The last child is the icon made last, so its row is the lowest. With six icons that is row
    // 1, at y = -116 - 135 = -251, and the next panel goes one bar height below it.
    next.anchoredPosition = {0, object().child(object().childCount() - 1).anchoredPosition.y - HABA};
    logs::debug("{}", itiretu);
    // A closed unit has its next panel at -HABA, so the limit grows by the distance moved: 251 in
    // the case of six icons.
    _uiboard->_bottomLinePosition -= next.anchoredPosition.y + HABA;
    co_await nextFrame();
}

Routine BarButtonController::close() {
    showIcons(false);
    Object& next = object().child(0);
    float& limit = _uiboard->_bottomLinePosition;
    // Takes back what `open` added, stopping at 0. It reads the panel's position, so it has to
    // come before the reset below.
    limit = std::max(0.f, limit + next.anchoredPosition.y + HABA);
    logs::debug("{}   {}", _uiboard->offset(), limit);
    // A board scrolled beyond the shortened limit is pulled back to it; one within the limit stays
    // where it is.
    _uiboard->setOffset(std::min(_uiboard->offset(), limit));
    next.anchoredPosition = {0, -HABA};
    co_await nextFrame();
}

void InitScene::start() {
    UI = Object::find(kBoardPath);
    dowlodingflag = true;
    _initEndflag = false;
    count = 0;
    // Started after `UI` is found, because the walk through the panels begins there.
    PhaseTransitioner(NameRegistration());
}

Routine InitScene::NameRegistration() {
    logs::debug("NameRegistration");
    // Indexed by the unit's number less one, so the order follows the numbers, which have to run
    // from 1 to 13.
    const std::array tables{&Brennock, &Quillane,  &Tavik, &Morrin,    &TORVE,  &Kelvane, &Dunmere,
                            &PRASK,    &Wendrigoo, &Ploxa, &Gristhorn, &ulmaro, &Sevrane};
    // The root object in the scene tells which picker this is. Outside the two favourite pickers,
    // the talents without camera pictures are left out.
    const bool choosingFavourite = Object::find("OptionTalentPick") || Object::find("StartTalentPick");
    Ref<Object> panel = UI;
    for (const common::Unit& unit : common::units()) {
        NameTable& table = *tables[unit.number - 1];
        for (const common::Talent& talent : unit.members) {
            // A talent left out makes no gap in the keys, since the key is the table's current
            // size.
            if (choosingFavourite || !offeredOnlyAsFavourite(talent)) table.emplace(table.size(), talent.name);
        }
        // Goes one level deeper for each unit, which works because `buildTalentGrid` nested the
        // panels in the same order of `common::units()`.
        panel = panel->child(unit.word);
        groupDateDictionary.emplace_back(panel, &table);
    }
    co_await nextFrame();
    PhaseTransitioner(ImageLoad());
}

Routine InitScene::ImageLoad() {
    logs::debug("ImageLoad");
    co_await nextFrame();
    PhaseTransitioner(createIcons());
}

Routine InitScene::createIcons() {
    for (const auto& [panel, table] : groupDateDictionary) {
        GroupDate = table;
        for (int k = 0; k < std::ssize(*table); ++k) createIcon(*panel, k);
        // Spreads the icons over several frames, one unit in each.
        co_await nextFrame();
    }
    count = 0;
    // Opens the first unit through its bar, so that its flag, arrow and scroll limit agree. The
    // icons have to exist by now, since `open` measures from the last of them.
    _brennock->get<BarButtonController>().PullDownFunction();
    _initEndflag = true;
    built.emit();
}

void InitScene::createIcon(Object& panel, int k) {
    _nowtalentName = GroupDate->at(k);
    Object& icon = Icon.instantiate(&panel);
    _nowobj.emplace_back(icon);
    _nowtalenNameDic.push_back(TalentDataConveter::TalentNameToDataNameConvert(_nowtalentName, ""));
    icon.get<Image>().sprite =
        resource<Sprite>("Talent_Icons/" + TalentDataConveter::TalentNameToDataNameConvert(_nowtalentName, "tr"));
    // Units start closed; `showIcons` reveals the icons when the bar is opened.
    icon.setActive(false);
    icon.anchoredPosition = kFirstIcon + kIconPitch * Vec2(k % kColumns, k / kColumns);
    icon.get<IconButtonController>()._tarentName = _nowtalentName;
}

void TalentIconObserver::watch(Object& mainController) {
    _MianController = mainController;
    Ref<Object> panel = mainController.get<InitScene>()._brennock;
    // The fields stand in the order in which the panels are nested. `exchange` stores the current
    // panel in the field and moves on to its first child.
    for (Ref<Object>* field : {&_Brennock, &_Quillane, &_Tavik, &_Morrin, &_TORVE, &_Kelvane, &_Dunmere, &_PRASK,
                               &_Wendrigo, &_Ploxa, &_Gristhorn, &_ulmaro, &_Sevrane}) {
        *field = std::exchange(panel, panel->child(0));
    }
}

// Needs `watch` to have run, as it copies the panels found there and waits on that grid.
void TalentIconObserver::start() {
    List = {_Brennock, _Quillane, _Tavik, _Kelvane,   _Morrin, _TORVE,  _Dunmere,
            _PRASK,    _Wendrigo, _Ploxa, _Gristhorn, _ulmaro, _Sevrane};
    switchRoutine(_maincol, waitForGrid());
}

Routine TalentIconObserver::waitForGrid() {
    while (!_MianController->get<InitScene>()._initEndflag) co_await nextFrame();
    logs::debug("InitFlag = true");
    onGridBuilt();
}

void TalentIconObserver::onGridBuilt() {
    logs::debug("{}", _MianController->get<TalentPickMainController>().TalentPickList->size());
    for (Object* icon : icons()) attach(*icon);
}

// Goes by name and not by visibility, so icons of closed units are included.
std::vector<Object*> TalentIconObserver::icons() const {
    std::vector<Object*> all;
    for (const auto& panel : List) std::ranges::copy(iconsOf(*panel), std::back_inserter(all));
    return all;
}

Object& buildTalentGrid(Object& body, float bottomMargin) {
    Object& view = kit::group(body, "UI", at::fill(0, 0, 0, bottomMargin));
    view.add<Mask>();
    Object& board = buildBoard(view, "UiBoard");
    Object& first = kit::group(board, "", at::top(kTopMargin, BarButtonController::HABA));
    Object* panel = &first;
    // Each unit is built inside the group that the call before returned, which makes the nesting.
    for (const common::Unit& unit : common::units()) panel = &buildPanel(*panel, unit);
    // The height with all units closed: one bar for each unit and a margin above and below,
    // negative because it runs downwards. For 13 units it is -(40 + 13 * HABA).
    board.get<GUI_PositionController>().SetPotision(-2 * kTopMargin -
                                                    BarButtonController::HABA * common::units().size());

    Object& mainController = body.addChild("MainController");
    mainController.add<TalentPickMainController>();
    auto& builder = mainController.add<InitScene>();
    builder.Icon = {"TalentIcon", buildIcon};
    // The outermost panel, from which `createIcons` opens the first unit and `watch` starts its
    // walk.
    builder._brennock = first;
    return mainController;
}

}  // namespace app
