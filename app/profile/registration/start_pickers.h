#pragma once

#include "app/profile/pickers/mascot_grid.h"
#include "app/profile/pickers/picker_root.h"

// The two pickers of the first registration. A confirmed pick goes into the user's state, and back to the form.
namespace app {

class StartTalentPick : public PickerRoot<InitScene> {
public:
    void MoveToSceneFirstLogin() { DispatchEvent(VelmorEvent::FIRST_LOGIN); }
};

class StartTalentPick_ButtonFunction : public PickConfirmation {
public:
    void Yes() override;

private:
    std::string question() const override;
};

/// Despite its name, the observer of the registration's talent picker.
class CameraTalentPick_ButtonObsever : public TalentIconObserver {
    void attach(Object& icon) override { icon.add<StartTalentPick_ButtonFunction>(); }
};

class StartMascotPick : public PickerRoot<MascotPick_init> {
public:
    void MoveToSceneFirstLogin() { DispatchEvent(VelmorEvent::FIRST_LOGIN); }
};

/// Leaves the code of the mascot's talent in `MascotId`; registering turns that into the mascot's number.
class StartMascotPick_ButtonFunction : public PickConfirmation {
public:
    void Yes() override;

private:
    std::string question() const override;
};

void buildStartTalentPick(Object& root);
void buildStartMascotPick(Object& root);

}  // namespace app
