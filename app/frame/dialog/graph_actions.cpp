/*
 * Opens a dialog for a graph and turns its answers into events. Entering the action picks the
 * dialog by kind and hands over callbacks, which later send their event text to the machines of
 * the chosen name on the target object.
 */
#include "app/frame/dialog/graph_actions.h"

#include "app/frame/dialog/pop_up_manager.h"

namespace app {

void PopUpConnection::onEnter() {
    // Comes before the switch because its cases return; the answers arrive after the action is
    // over.
    finish();
    auto& dialogs = PopUpManager::Instance();
    const Callback<> first{this, &PopUpConnection::test};
    const Callback<> second{this, &PopUpConnection::test2};
    switch (popUpKind) {
        using enum POPUP_KIND;
        case Message:
        case FlagOnMessage: return dialogs.PopUpMessage(*text, *title, {}, popUpKind == FlagOnMessage);
        case Alert: return dialogs.PopUpAlert(*text, *title);
        case Error: return dialogs.PopUpError(0, "", "");
        case Mainte: return dialogs.PopUpMainte(*text, *title);
        case Store: return dialogs.PopUpStore();
        case Choice:
        case FlagOnChoice:
            // The callbacks go in as close, yes, no, so closing a choice counts as a no. The
            // purchase below gives closing an event of its own.
            return dialogs.PopUpChoice(*text, *title, second, first, second, Vec3(0), popUpKind == FlagOnChoice);
        case GiftMassage: return dialogs.PopUpGiftMessage(*text, *title);
        case BuyItem: return dialogs.PopUpBuyItem(*text, *title, first, second, {this, &PopUpConnection::test3});
    }
}

void PopUpConnection::send(const std::string& event) {
    if (!obj) return;
    auto machines = obj->all<graph::Machine>();
    // With no machine of that name left, nothing is sent and the dialogs stay open even with
    // closeFlag set.
    std::erase_if(machines, [&](const graph::Machine* machine) { return machine->name() != FSMreferenceName; });
    // Closed first, because a machine acts at once and may open the next dialog.
    if (closeFlag && !machines.empty()) PopUpManager::Instance().PopUpClose();
    for (graph::Machine* machine : machines) machine->send(event);
}

}  // namespace app
