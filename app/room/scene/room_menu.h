#pragma once

#include "app/prelude.h"

namespace app {

class ObjectController;
class Pirel;

/// The panel that slides up over the room. While it is open the camera is close to one mascot, who holds still; the
/// table is out of the way and the room takes no touches.
class Room_MenuController : public Component {
public:
    /// Closed, open and moving.
    static constexpr int FALSE = 0, TRUE = 1, WAIT = 2;

    Ref<Object> _maincamera;
    /// The mascot that is held, and its tag.
    Ref<Object> drovinka;
    std::string _nowMascot;
    Ref<Object> arrowMark;
    /// The panel slides by a fixed share of this object's height.
    Ref<Object> _pirel;
    int switchflag = FALSE;
    Vec3 caminitVector3{0};
    Routine _maincol;

    /// Opens or closes the menu, unless it is moving.
    void MenuButtonFuction();
    /// Has the open menu hold the mascot with that tag instead.
    void LockOnChara(std::string tag);
    /// Closes an open menu without a sound, the panel last.
    void ForceCloseMenu();
    void MoveButton() {}
    void SetValue(float value) { object().anchoredPosition.y = value; }
    void PhaseTransitioner(Routine routine) { switchRoutine(_maincol, std::move(routine)); }

private:
    void start() override { caminitVector3 = _maincamera->localPosition(); }

    Routine open();
    Routine close();
    Routine changeMascot(std::string tag);
    void slide();
    void moveCameraToMascot();
    void setMascotsTouchable(bool touchable);
    void setRoomInUse(bool inUse);
    ObjectController& room() const;

    Routine changing_;
};

/// Adds "Menu Button" with the panel "Menu" to the room's root, which has its camera and its `ObjectController`.
Room_MenuController& buildRoomMenu(Pirel& pirel);

/// For the three buttons that open and close the menu.
void setMenuButtonsInteractable(const Object& root, bool interactable);

}  // namespace app
