/*
 * Small handlers that switch images, colours and groups of objects, and a navigator that moves the
 * focus through a form by key.
 */
#include "app/frame/components/switches.h"

#include "engine/ui/input_field.h"

namespace app {

void GrayOutButton::Button() {
    anotherTab->get<Image>().color = Color::grey(155 / 255.f);
    object().get<Image>().color = Color::white();
}

void UIImageChange::changeImage() {
    // The flag names the picture to show next, not the one on show, so it is turned over
    // afterwards.
    object().get<Image>().sprite = flg ? _on : _off;
    flg = !flg;
}

void MenuBoardController::TateyokoChange() {
    _hideTalent->setActive(false);
    _showTalent->setActive(true);
    _hideUI->setActive(false);
    _showUI->setActive(true);
    for (const auto& hidden : {_hideMenuBoard, _popupwindowtate, _popupwindowyoko}) hidden->setActive(false);
}

void MenuButtonController::PushMenuButton() {
    flag = !flag;
    _menubutton->setActive(flag);
}

void MenuButtonController::HideMenuButton() {
    // Pushing toggles, so a group that is already hidden must be left alone or it would appear.
    if (flag) PushMenuButton();
}

void InputNavigator::update() {
    if (std::ranges::none_of(NavigationKeys, input::keyPressed)) return;
    // With nothing selected, or nothing below the selection, the focus goes to the first control.
    Selectable* next = Selectable::selected() ? Selectable::selected()->below() : nullptr;
    if (!next) next = firstSelected.get();
    if (!next) return;

    // A form behind a dialog or a guard keeps still.
    if (events::pressTargetAt(next->object().worldRect().centre()) != &next->object()) return;
    if (auto* field = dynamic_cast<InputField*>(next)) field->beginEditing();
    next->select();
}

}  // namespace app
