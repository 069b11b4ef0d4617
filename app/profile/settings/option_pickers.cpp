#include "app/profile/settings/option_pickers.h"

#include "app/backend/api/api.h"
#include "app/backend/api/api_connect_manager.h"
#include "app/backend/api/records.h"
#include "app/backend/bundles/asset_bundle_load_manager.h"
#include "app/backend/bundles/bundle_cache.h"
#include "app/frame/kit/page.h"
#include "app/profile/roster/talent_data_conveter.h"
#include "app/profile/settings/option.h"

namespace app {
namespace {

/// Puts `choice` into that field of the user's state, and gives what takes it back.
Callback<> choose(Component& icon, std::string& field, std::string choice) {
    Option::talentPickReturnFlag = true;
    return {&icon, [&field, before = std::exchange(field, std::move(choice))] {
                field = before;
                Option::talentPickReturnFlag = false;
            }};
}

/// Posts behind the loading guard, and on the reply leaves the picker that `icon` lies in.
template <class Picker, class Body>
void saveAndReturn(Component& icon, std::string_view request, const Body& body, Callback<> undo) {
    auto& picker = icon.object().root().get<Picker>();
    const auto leave = [&picker] {
        APIConnectManager::Instance().LoadingAnimeEnd();
        picker.MoveToSceneOption();
    };
    api::post(request, body, {&picker, leave}, std::move(undo));
    APIConnectManager::Instance().LoadingAnimeStart();
}

}  // namespace

std::string OptionTalentPick_ButtonFuction::question() const {
    return object().get<IconButtonController>()._tarentName + " を推しメンに設定しますか？";
}

void OptionTalentPick_ButtonFuction::Yes() {
    const std::string& name = object().get<IconButtonController>()._tarentName;
    // The old talent's pictures stay with the old choice when the new one is not saved.
    const auto kept = std::make_shared<const bundleCache::Kept>(bundleCache::kInterfaceBundle);
    const Callback<> takeBack =
        choose(*this, StatusKeeper::CharaId, TalentDataConveter::TalentNameToDataNameConvert(name, ""));
    const Callback<> undo{this, [kept, takeBack] {
                              kept->putBack();
                              takeBack();
                          }};
    const auto save = [this, undo] { saveAndReturn<OptionTalentPick>(*this, "username", SendUserName(), undo); };
    AssetBundleLoadManager::Instance().FirebaseLoadingUiColor({this, save}, undo);
}

std::string OptionMascotPick_ButtonFunction::question() const {
    return object().get<MascotPick_IconButtonController>().nameOrNickname() + " を推しマスコットに設定しますか?";
}

void OptionMascotPick_ButtonFunction::Yes() {
    const std::string& name = object().get<MascotPick_IconButtonController>()._tarentName;
    const std::string code = TalentDataConveter::TalentNameToDataNameConvert(name, "");
    const Callback<> undo =
        choose(*this, StatusKeeper::MascotId, TalentDataConveter::TalentNameToMascotDataConvert(code, ""));
    saveAndReturn<OptionMascotPick>(*this, "profileset", ProfileSetJson(), undo);
}

void buildOptionTalentPick(Object& root) {
    auto& picker = root.add<OptionTalentPick>();
    picker._maincontroller =
        buildTalentGrid(kit::page(root, "TALENT LIST", {&picker, &OptionTalentPick::MoveToSceneOption}));
    root.add<OptionTalentPick_ButtonObsever>().watch(*picker._maincontroller);
}

void buildOptionMascotPick(Object& root) {
    auto& picker = root.add<OptionMascotPick>();
    Object& body = kit::page(root, "MASCOT", {});
    auto& switcher = kit::group(body, "MascotButtons").add<OPMascotPick_MascotButtonsController>();
    switcher.leave = {&picker, &OptionMascotPick::MoveToSceneOption};
    picker._maincontroller =
        buildMascotPicker(body, switcher, [](Object& icon) { icon.add<OptionMascotPick_ButtonFunction>(); });
}

}  // namespace app
