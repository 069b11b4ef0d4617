#pragma once

#include "app/dressup/items/item_sheet.h"
#include "app/dressup/items/owned_items.h"
#include "app/frame/events/velmor_behaviour.h"

// The form screen, where the user pays to fix, release or reset a mascot's proportions. Each `_form` but the menu's is
// the object that carries `DollDressUp_Form_MainController` and `MascotDataLoad`.
namespace app {

/// Knows which mascot is shown and, from the server alone, whose form is fixed.
class DollDressUp_Form_MainController : public Component {
public:
    /// The tag of the mascot that is shown.
    std::string _nowmascot;
    Ref<Object> _maincamera;
    /// Empty until the mascots are built and "roomstate" has answered.
    RoomStateUpdate roomstates;
    /// The lock button.
    Ref<Object> _charafixed;

    /// 0 or 1, or nothing for any other tag.
    std::optional<int> shownIndex() const;
    /// Nothing while the server has not told of that mascot.
    std::optional<bool> isFixed(std::optional<int> index) const;
    /// Gives the lock button the picture of what it would do to that mascot.
    void showLockOf(std::optional<int> index) const;

    /// Tells the user that the purchase is done, and reads the states again.
    void updateDate();
    void getJson3(const std::string& /*text*/) { logs::debug("getJson3"); }

private:
    void start() override;
    Routine readStatesWhenBuilt();
    void getJson(const std::string& text);
};

/// The lock button's picture, which shows the action on offer.
class ImageChange : public Component {
public:
    /// Locking, and unlocking.
    std::vector<Sprite> sprites;
    bool flag = false;

    void dispLockIcon() { show(0); }
    void dispUnLockIcon() { show(1); }

private:
    void start() override { dispUnLockIcon(); }
    void show(int index) { object().child("Icon").get<Image>().sprite = sprites.at(index); }
};

/// The lock button. It does nothing until the shown mascot's state is known.
class DollDressUp_Form_CharaFixed : public Component {
public:
    Ref<Object> _form;
    RoomStateUpdate3 roomStateUpdate3;

    void PushButton();
    void LockYes() { send(true); }
    void UnlockYes() { send(false); }
    void buyNo() {}
    void getJson3(const std::string& text);
    void Lock() {}
    void Unlock() {}

private:
    void send(bool fix);
};

/// The reset button.
class DollDressUp_Form_InitCharaForm : public VelmorBehaviour {
public:
    Ref<Object> _form;

    void TouchButton();
    void InitYes();
    void buyNo() {}

private:
    void getJson();
};

/// Turns the shown mascot by a degree for each pixel that is dragged, from the front each time.
class DollDressUp_Form_TouchPanel : public Component, public PointerHandler {
public:
    Ref<Object> _form;
    float addvec = 0;
    Ref<Object> _obj;

    bool handles(PointerAction action) const override;
    void onPointer(PointerAction action, const PointerData& event) override;
};

/// Shows the mascot `_mascotNo`, once there is one.
class DollDressUp_Form_Tab : public Component {
public:
    std::string _mascotNo;
    Ref<Object> _form;
    /// Its children are the mascots' tabs, in order.
    Ref<Object> _tabs;
    Ref<Object> _panel;
    Ref<DollDressUp_Form_MainController> _maincontroller;
    Ref<Object> _charafixed;

    void TouchTab();
    void initMascotHenkaButton(int mascotNo) { _maincontroller->showLockOf(mascotNo); }
};

class DollDressUp_Form_Menu : public SheetPlacement {
    void start() override { place(); }
};

/// Stands a mascot on the stage, facing the viewer. All but the first begin hidden.
class DollDressUp_Form_drovinka : public Component {
public:
    static constexpr Vec3 kPlace{0, 3.8f, 15.82f};

private:
    void start() override;
    void onEnable() override;
};

}  // namespace app
