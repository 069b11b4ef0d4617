#include "app/frame/components/tint.h"

#include "app/frame/state/status_keeper.h"
#include "app/profile/roster/talent_data_conveter.h"

namespace app {

UIHue& UIHue::addHomeColor(Object& object) {
    const auto home = TalentDataConveter::TalentIdToHomeColorData(StatusKeeper::CharaId);
    auto& tint = object.add<UIHue>();
    tint.hue = home._hue;
    tint.saturation = home._sturation;
    return tint;
}

void UIHue::ChangeHue(float val) { hue = std::fmod(hue + val, 360.f); }

void UIHue::awake() {
    // A card's first graphic is its shadow.
    Graphic* image = object().tryGet<Image>();
    img = image ? image : &object().get<Graphic>();
}

void UIHue::update() {
    if (img) img->hueShift = {hue, saturation};
}

Routine UI_ColorInit::apply() {
    initflag = false;
    for (const auto& target : _obj) UIHue::addHomeColor(*target);
    co_await nextFrame();
    initflag = true;
}

Routine UI_ColorHide::reveal() {
    while (!_ui_colorinit->initflag) co_await nextFrame();
    for (const auto& target : _ui_colorinit->_obj) target->get<Image>().color = Color::white();
    logs::debug("UICOLOR HIDE カラー変更完了");
}

}  // namespace app
