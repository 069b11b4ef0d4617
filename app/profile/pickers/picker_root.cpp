/*
 * Turns a tap on an icon into a confirmation pop-up, with `Yes` as its accepting answer.
 */
#include "app/profile/pickers/picker_root.h"

#include "app/frame/dialog/pop_up_manager.h"

namespace app {

void PickConfirmation::ButtonAction() {
    const std::string text = question();
    logs::debug("{}", text);
    PopUpManager::Instance().PopUpChoice(text, "確認", {}, {this, &PickConfirmation::Yes}, {});
}

}  // namespace app
