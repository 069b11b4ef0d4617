#include "app/profile/registration/start_pickers.h"

#include "app/frame/kit/page.h"
#include "app/frame/state/status_keeper.h"
#include "app/profile/roster/talent_data_conveter.h"

namespace app {

std::string StartTalentPick_ButtonFunction::question() const {
    return object().get<IconButtonController>()._tarentName + " を推しメンに設定しますか?";
}

void StartTalentPick_ButtonFunction::Yes() {
    logs::debug("プロフィール画面に遷移");
    const std::string& name = object().get<IconButtonController>()._tarentName;
    StatusKeeper::CharaId = TalentDataConveter::TalentNameToDataNameConvert(name, "");
    logs::debug("{}", StatusKeeper::CharaId);
    Object::find("StartTalentPick")->get<StartTalentPick>().MoveToSceneFirstLogin();
}

std::string StartMascotPick_ButtonFunction::question() const {
    const std::string name = object().get<MascotPick_IconButtonController>().nameOrNickname();
    return TalentDataConveter::ConvertToMascotName(name) + " を推しマスコットに設定しますか?";
}

void StartMascotPick_ButtonFunction::Yes() {
    logs::debug("プロフィール画面に遷移");
    const std::string& name = object().get<MascotPick_IconButtonController>()._tarentName;
    StatusKeeper::MascotId = TalentDataConveter::TalentNameToDataNameConvert(name, "");
    Object::find("StartMascotPick")->get<StartMascotPick>().MoveToSceneFirstLogin();
}

void buildStartTalentPick(Object& root) {
    auto& picker = root.add<StartTalentPick>();
    Object& body = kit::page(root, "TALENT LIST", {&picker, &StartTalentPick::MoveToSceneFirstLogin}, {.menu = false});
    picker._maincontroller = buildTalentGrid(body);
    root.add<CameraTalentPick_ButtonObsever>().watch(*picker._maincontroller);
}

void buildStartMascotPick(Object& root) {
    using Switcher = MascotPick_MascotButtonsController;
    auto& picker = root.add<StartMascotPick>();
    Object& body = kit::page(root, "MASCOT", {}, {.menu = false});

    auto& switcher = kit::group(body, "MascotButtons").add<Switcher>();
    switcher.leave = {&picker, &StartMascotPick::MoveToSceneFirstLogin};
    picker._maincontroller =
        buildMascotPicker(body, switcher, [](Object& icon) { icon.add<StartMascotPick_ButtonFunction>(); });
}

}  // namespace app
