/*
 * Builds the talent camera's picker and keeps the list of picked names, the shared count and the
 * look of each icon in step. A tap on an icon reaches two handlers: `IconButtonController` edits
 * the list, and `CameraTalentPickButton` moves the count and the colour. The foot reads list and
 * count in its late updates and is not told of changes. At the limit `ButtonObsever` disables the
 * icons that are not picked, until a pick is taken back. `Decide` hands the list to a static in
 * `CharaDataController`, from which `onGridBuilt` restores it on the next visit.
 */
#include "app/profile/pickers/camera_talent_pick.h"

#include "app/backend/api/api.h"
#include "app/backend/api/records.h"
#include "app/frame/kit/kit.h"
#include "app/profile/roster/talent_data_conveter.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

constexpr float kFootHeight = 150;
constexpr float kPickSize = kit::kTouch;

Image& pictureOf(Object& icon) { return icon.get<Image>(); }

/// "2/3" under the grid, beside the go button.
class PickCount : public Component {
    void lateUpdate() override {
        object().get<Text>().text = fmt::format("えらんだタレント  {} / {}", CameraTalentPickButton::_buttonClickNum,
                                                CameraTalentPickButton::MAX_TALENT);
    }
};

/// Shows the picks in the foot, in the order picked. They are only shown: a pick is taken back on its icon.
class PickedTalents : public Component {
public:
    Ref<Object> _MianController;

private:
    void lateUpdate() override {
        const auto& picks = *_MianController->get<TalentPickMainController>().TalentPickList;
        // Spares the sprite lookups in frames where the picks have not changed.
        if (picks == shown_) return;
        shown_ = picks;
        for (int i = 0; i < object().childCount(); ++i) {
            Object& slot = object().child(i);
            // With two picks, slots 0 and 1 show and slot 2 is hidden. The hidden slot must be
            // skipped, as `picks[2]` would lie past the end.
            slot.setActive(i < std::ssize(picks));
            if (!slot.active()) continue;
            slot.child("Icon").get<Image>().sprite =
                resource<Sprite>("Talent_Icons/" + TalentDataConveter::TalentNameToDataNameConvert(picks[i], "tr"));
        }
    }

    // Differs from an empty list, so the first update runs even without picks and hides the empty
    // slots.
    TalentPickMainController::Names shown_{"?"};
};

/// After a unit opens: when its icons end below what shows, the board scrolls up until they end on the line.
void bringOpenedIntoView(GUI_PositionController_CameraTalentPick& positioner, Object& panel) {
    // Reads the flag as `PullDownFunction` leaves it, which relies on that handler, added earlier
    // by the grid's builder, running first. Closing a unit needs no scrolling.
    if (!panel.get<BarButtonController>().dispflag) return;
    // The first child is the next unit's panel, whose top is where this unit's icons end. Measured
    // from the board's top, it is negative further down. With a view 1000 high, an offset of 300
    // and a line at -1400, the sum of -1100 lies below -1000, so the board scrolls.
    const float bottomline = panel.child(0).worldRect().max.y - positioner.object().worldRect().max.y;
    if (bottomline + positioner.offset() < -positioner.object().parent()->size().y) {
        positioner.UpdatePotision(bottomline);
    }
}

}  // namespace

void CameraTalentPick_ButtonFunction::Yes() {
    StatusKeeper::MascotId = TalentDataConveter::TalentNameToDataNameConvert(_tarentName, "");
}

void CharaDataController::SetDate() {
    TalentPickList = Object::find("MainController")->get<TalentPickMainController>().TalentPickList;
}

void CharaDataController::start() {
    logs::debug("enemyCount = {}", ++enemyCount);
    for (const std::string& name : *TalentPickList) logs::debug("TalentPickList{}", name);
}

void CameraTalentPickButton::Click() {
    auto& observer = Object::find("CameraTalentPick")->get<ButtonObsever>();
    if (buttonState == 0) {
        // Set before `invalidButtons` runs, which spares icons in state 1. Otherwise the third
        // pick would be disabled too and could not be taken back.
        buttonState = 1;
        pictureOf(object()).color = kPicked;
        if (++_buttonClickNum == MAX_TALENT) observer.invalidButtons();
    } else {
        buttonState = 0;
        --_buttonClickNum;
        pictureOf(object()).color = Color::white();
        observer.effectiveButtons();
    }
}

void ButtonObsever::onGridBuilt() {
    auto& picks = _MianController->get<TalentPickMainController>();
    // The base call below reaches `attach`, which looks names up in this list, so the earlier
    // picks have to be in place first.
    if (picks.TalentPickList->empty()) picks.TalentPickList = CharaDataController::GetDate();
    TalentIconObserver::onGridBuilt();
    // The count is static and outlasts the scene, so a visit can begin at the limit. This follows
    // the base call because `setClickable` needs the component that `attach` adds to the icons.
    if (CameraTalentPickButton::_buttonClickNum == CameraTalentPickButton::MAX_TALENT) invalidButtons();
}

void ButtonObsever::attach(Object& icon) {
    // Added to icons that are not picked as well, since `setClickable` fetches it from each one.
    auto& button = icon.add<CameraTalentPickButton>();
    const auto& picks = *_MianController->get<TalentPickMainController>().TalentPickList;
    auto& controller = icon.get<IconButtonController>();
    if (std::ranges::find(picks, controller._tarentName) == picks.end()) return;
    pictureOf(icon).color = CameraTalentPickButton::kRestored;
    // Both states are set, so that the next tap is a removal for both handlers. The count stays as
    // it is, because it still includes this pick from the earlier visit.
    controller.buttonstate = true;
    button.buttonState = 1;
}

void ButtonObsever::setClickable(bool clickable) {
    logs::debug("InitFlag = true");
    for (Object* icon : icons()) {
        if (icon->get<CameraTalentPickButton>().buttonState != 1) icon->get<Button>().interactable = clickable;
    }
}

void CameraTalentPick::MoveSceneCharaCamera() {
    logs::debug("BackRoom");
    DispatchEvent(VelmorEvent::CHARACAMERA);
}

void CameraTalentPick::Decide() {
    // Comes before the event that leaves the picker, because `SetDate` looks for "MainController"
    // in the running scene.
    object().get<CharaDataController>().SetDate();
    MoveSceneCharaCamera();
}

void buildCameraTalentPick(Object& root) {
    auto& picker = root.add<CameraTalentPick>();
    auto& observer = root.add<ButtonObsever>();
    root.add<CharaDataController>();

    Object& body = kit::page(root, "TALENT CAMERA", {&picker, &CameraTalentPick::Decide}, {.menu = false});
    Object& mainController = buildTalentGrid(body, kFootHeight);
    mainController.get<InitScene>().built.add({&picker, &CameraTalentPick::SceneRadey});
    observer.watch(mainController);

    Object& board = body.child("UI").child("UiBoard");
    auto& positioner = board.add<GUI_PositionController_CameraTalentPick>();
    positioner.Bottom = board.parent()->size().y;
    positioner._buttomBlankControll = -kit::kGap;
    // Each unit's panel is the first child of the one before. The walk ends at the innermost
    // group, which has no `BarButtonController`.
    for (Ref<Object> panel = mainController.get<InitScene>()._brennock; panel->tryGet<BarButtonController>();
         panel = panel->child(0)) {
        // The lambda keeps the object itself, because `panel` has moved on by the time of a click.
        Object& unit = *panel;
        panel->child("Bar").get<Button>().onClick.add(
            {&positioner, [&positioner, &unit] { bringOpenedIntoView(positioner, unit); }});
    }

    // One radius taller than the room kept free and moved down by as much, so that the lower
    // rounded corners fall outside and 150 remains in view.
    Object& foot =
        kit::card(body, "Foot", at::bottom(0, kFootHeight + kit::kDialogRadius).movedBy({0, -kit::kDialogRadius}),
                  kit::kWhite, kit::kDialogRadius);
    kit::label(foot, "Count", at::topLeft({40, 12}, {400, 44}), "", kit::kSmall.bold().left())
        .object()
        .add<PickCount>();
    Object& picked = kit::group(foot, "Picks", at::topLeft({40, 58}, {3 * (kPickSize + kit::kGap), kPickSize}));
    picked.add<PickedTalents>()._MianController = mainController;
    for (int i = 0; i < CameraTalentPickButton::MAX_TALENT; ++i) {
        Object& slot = kit::card(picked, fmt::format("Pick{}", i), at::left(i * (kPickSize + kit::kGap), kPickSize),
                                 kit::kPage, kit::kPill);
        kit::picture(slot, "Icon", at::fill(4)).cornerRadius = kPickSize / 2;
    }
    // Raised by half a radius, which centres it in the visible part of the card rather than in the
    // whole card.
    kit::button(foot, "GoButton", at::midRight(kit::kMargin, {280, kit::kTouch}).movedBy({0, kit::kDialogRadius / 2}),
                "けってい", {&picker, &CameraTalentPick::Decide}, kit::Style::Primary, "photo_camera");
}

}  // namespace app
