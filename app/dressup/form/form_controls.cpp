/*
 * Runs the form screen: which mascot is shown, how it is turned, and the actions that cost coins.
 * The controller's `_nowmascot` is the shared state; a tab writes it, and the buttons and the
 * touch panel read it. A paid action goes from a tap to a question, from a yes to a request, and
 * from the answer to a notice. Fixing then reads all states again from the server, while a reset
 * goes to the loader's `InitScale`. The loading animation starts with the request and ends once
 * the last answer is in.
 */
#include "app/dressup/form/form_controls.h"

#include "app/backend/api/api.h"
#include "app/backend/api/api_connect_manager.h"
#include "app/dressup/doll/doll_dress_up.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/room/mascot/mascot_data_load.h"

namespace app {
namespace {

// The camera stands on the mascot's negative z side, so a half turn makes the mascot face it.
constexpr float kFacingViewer = 180;
constexpr std::string_view kTitle = "確認";

DollDressUp_Form_MainController& controllerOn(const Ref<Object>& form) {
    return form->get<DollDressUp_Form_MainController>();
}

// Gives null while no mascot with that tag has been built, which the callers test for.
Ref<Object> mascotTagged(const Ref<Object>& form, std::string_view tag) {
    for (const Ref<Object>& mascot : form->get<MascotDataLoad>().ListChara) {
        if (mascot->tag == tag) return mascot;
    }
    return nullptr;
}

void offer(std::string_view action, Callback<> yes, Callback<> no) {
    PopUpManager::Instance().PopUpChoice(fmt::format("コイン{}枚を消費して{}しますか？", common::kFormPrice, action),
                                         kTitle, {}, std::move(yes), std::move(no));
}

void announcePurchase() { PopUpManager::Instance().PopUpAlert("購入が完了しました", kTitle); }

}  // namespace

void DollDressUp_Form_MainController::start() {
    _nowmascot = rig::tagOf(0);
    _maincamera = Object::find("MainCamera");
    // The form screen has a camera of its own; the reference is kept because the main one is
    // switched off here.
    _maincamera->setActive(false);
    DollDressUp::of(object()).FadeIn();
    startRoutine(readStatesWhenBuilt());
}

// The states are asked for after the loader has finished, so the answer finds the mascots built.
Routine DollDressUp_Form_MainController::readStatesWhenBuilt() {
    while (!object().get<MascotDataLoad>()._initendflag) co_await nextFrame();
    api::post("roomstate", {this, &DollDressUp_Form_MainController::getJson});
}

void DollDressUp_Form_MainController::updateDate() {
    // The loading animation that `send` started goes on through this second request and ends in
    // `getJson`.
    api::post("roomstate", {this, &DollDressUp_Form_MainController::getJson});
    announcePurchase();
}

void DollDressUp_Form_MainController::getJson(const std::string& text) {
    // An answer that cannot be read counts as empty. `isFixed` then gives nothing, and the lock
    // button does nothing.
    roomstates = json::tryRead<RoomStateUpdate>(text).value_or(RoomStateUpdate{});
    APIConnectManager::Instance().LoadingAnimeEnd();
    showLockOf(shownIndex());
}

std::optional<int> DollDressUp_Form_MainController::shownIndex() const {
    for (const int index : {0, 1}) {
        if (_nowmascot == rig::tagOf(index)) return index;
    }
    return std::nullopt;
}

std::optional<bool> DollDressUp_Form_MainController::isFixed(std::optional<int> index) const {
    // The server may list fewer mascots than there are tabs: with one status, index 1 gives
    // nothing.
    if (!index || *index < 0 || *index >= std::ssize(roomstates.status)) return std::nullopt;
    return roomstates.status[*index].fix;
}

void DollDressUp_Form_MainController::showLockOf(std::optional<int> index) const {
    auto& picture = _charafixed->get<ImageChange>();
    // A fixed mascot gets the unlocking picture. While the state is unknown, the picture stays as
    // it is.
    if (const std::optional<bool> fixed = isFixed(index)) *fixed ? picture.dispUnLockIcon() : picture.dispLockIcon();
}

void DollDressUp_Form_CharaFixed::PushButton() {
    using Self = DollDressUp_Form_CharaFixed;
    const auto& controller = controllerOn(_form);
    const std::optional<bool> fixed = controller.isFixed(controller.shownIndex());
    if (!fixed) return;
    // For a fixed mascot the yes leads to `UnlockYes` and so to `send(false)`; otherwise to
    // `LockYes` and `send(true)`.
    offer(*fixed ? "固定を解除" : "現在の状態を維持", {this, *fixed ? &Self::UnlockYes : &Self::LockYes},
          {this, &Self::buyNo});
}

void DollDressUp_Form_CharaFixed::send(bool fix) {
    const std::optional<int> index = controllerOn(_form).shownIndex();
    if (!index) return;
    APIConnectManager::Instance().LoadingAnimeStart();
    // The server counts rooms from 1, so the mascot of index 0 is room 1.
    roomStateUpdate3 = {.roomNo = *index + 1, .state = 1, .fix = fix};
    api::post("roomstateupdate", roomStateUpdate3, {this, &DollDressUp_Form_CharaFixed::getJson3});
}

void DollDressUp_Form_CharaFixed::getJson3(const std::string& /*text*/) { controllerOn(_form).updateDate(); }

void DollDressUp_Form_InitCharaForm::TouchButton() {
    using Self = DollDressUp_Form_InitCharaForm;
    if (controllerOn(_form).shownIndex()) offer("現在の状態を初期化", {this, &Self::InitYes}, {this, &Self::buyNo});
}

void DollDressUp_Form_InitCharaForm::InitYes() {
    const std::optional<int> index = controllerOn(_form).shownIndex();
    if (!index) return;
    APIConnectManager::Instance().LoadingAnimeStart();
    api::post("scaleinit", ScaleInitJson{*index + 1}, {this, &DollDressUp_Form_InitCharaForm::getJson});
}

void DollDressUp_Form_InitCharaForm::getJson() {
    announcePurchase();
    APIConnectManager::Instance().LoadingAnimeEnd();
    // The room states are not read again here, since a reset leaves the fixing alone. With no
    // known mascot shown, the index passed is -1.
    _form->get<MascotDataLoad>().InitScale(controllerOn(_form).shownIndex().value_or(-1));
}

bool DollDressUp_Form_TouchPanel::handles(PointerAction action) const {
    return action == PointerAction::BeginDrag || action == PointerAction::Drag;
}

void DollDressUp_Form_TouchPanel::onPointer(PointerAction action, const PointerData& event) {
    if (action == PointerAction::BeginDrag) {
        // The mascot is looked up once per drag, and the moves that follow turn that one. It is
        // null if the mascot is not built, and the moves then do nothing.
        _obj = mascotTagged(_form, controllerOn(_form)._nowmascot);
        addvec = kFacingViewer;
    } else if (action == PointerAction::Drag && _obj) {
        // Adds up the moves: 30 and then 15 pixels turn the mascot from 180 to 225 degrees.
        addvec += event.delta.x;
        _obj->setEuler({0, addvec, 0});
    }
}

void DollDressUp_Form_Tab::TouchTab() {
    const std::string tag = "drovinka" + _mascotNo;
    if (!mascotTagged(_form, tag)) return;
    const auto& mascots = _form->get<MascotDataLoad>().ListChara;
    // Mascots and tabs are paired by position. The smaller count is the limit, so with one mascot
    // and two tabs the second tab is left alone.
    for (int index = 0; index < std::min<int>(mascots.size(), _tabs->childCount()); ++index) {
        const bool shown = mascots[index]->tag == tag;
        mascots[index]->setActive(shown);
        _tabs->child(index).get<Button>().interactable = !shown;
    }
    _panel->get<DollDressUp_Form_TouchPanel>().addvec = kFacingViewer;
    _maincontroller->_nowmascot = tag;
}

void DollDressUp_Form_drovinka::start() {
    object().setPosition(kPlace);
    if (object().tag != rig::tagOf(0)) object().setActive(false);
}

// Runs again when a tab shows the mascot, so an earlier turn is not kept.
void DollDressUp_Form_drovinka::onEnable() { object().setEuler({0, kFacingViewer, 0}); }

}  // namespace app
