#pragma once

#include "app/profile/pickers/mascot_grid.h"
#include "app/profile/pickers/picker_root.h"

// The two pickers of the settings. A confirmed pick is stored on the server and leads back to the profile panel; one
// that fails leaves the old favourite, and the user in the picker.
namespace app {

class OptionTalentPick : public PickerRoot<InitScene> {
public:
    void MoveToSceneOption() { DispatchEvent(VelmorEvent::OPTION); }
};

class OptionMascotPick : public PickerRoot<MascotPick_init> {
public:
    void MoveToSceneOption() { DispatchEvent(VelmorEvent::OPTION); }
};

/// Downloads the talent's interface bundle before it stores the choice.
class OptionTalentPick_ButtonFuction : public PickConfirmation {
public:
    void Yes() override;

private:
    std::string question() const override;
};

class OptionTalentPick_ButtonObsever : public TalentIconObserver {
    void attach(Object& icon) override { icon.add<OptionTalentPick_ButtonFuction>(); }
};

class OptionMascotPick_ButtonFunction : public PickConfirmation {
public:
    void Yes() override;

private:
    std::string question() const override;
};

/// "Back" from its list of groups leads to the settings.
class OPMascotPick_MascotButtonsController : public MascotPick_MascotButtonsController {};

void buildOptionTalentPick(Object& root);
void buildOptionMascotPick(Object& root);

}  // namespace app
