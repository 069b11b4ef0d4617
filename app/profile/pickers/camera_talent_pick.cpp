#include "app/profile/pickers/camera_talent_pick.h"

#include "app/frame/kit/kit.h"

namespace app {
namespace {

constexpr float kFootHeight = 150;

Image& pictureOf(Object& icon) { return icon.get<Image>(); }

/// "2/3" under the grid, beside the go button.
class PickCount : public Component {
    void lateUpdate() override {
        object().get<Text>().text = fmt::format("えらんだタレント  {} / {}", CameraTalentPickButton::_buttonClickNum,
                                                CameraTalentPickButton::MAX_TALENT);
    }
};

}  // namespace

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
    if (picks.TalentPickList->empty()) picks.TalentPickList = CharaDataController::GetDate();
    TalentIconObserver::onGridBuilt();
    if (CameraTalentPickButton::_buttonClickNum == CameraTalentPickButton::MAX_TALENT) invalidButtons();
}

void ButtonObsever::attach(Object& icon) {
    auto& button = icon.add<CameraTalentPickButton>();
    const auto& picks = *_MianController->get<TalentPickMainController>().TalentPickList;
    auto& controller = icon.get<IconButtonController>();
    if (std::ranges::find(picks, controller._tarentName) == picks.end()) return;
    pictureOf(icon).color = CameraTalentPickButton::kRestored;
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

    Object& foot =
        kit::card(body, "Foot", at::bottom(0, kFootHeight + kit::kDialogRadius).movedBy({0, -kit::kDialogRadius}),
                  kit::kWhite, kit::kDialogRadius);
    kit::label(foot, "Count", at::fill(40, 0, 330, kit::kDialogRadius), "", kit::kBody.bold().left())
        .object()
        .add<PickCount>();
    kit::button(foot, "GoButton", at::midRight(kit::kMargin, {280, kit::kTouch}).movedBy({0, kit::kDialogRadius / 2}),
                "けってい", {&picker, &CameraTalentPick::Decide}, kit::Style::Primary, "photo_camera");
}

}  // namespace app
