#pragma once

#include "app/frame/events/velmor_behaviour.h"
#include "app/profile/pickers/picker_root.h"
#include "app/profile/pickers/talent_grid.h"

// The talent camera's picker: up to three talents, greyed once picked, kept for the next visit in the same run.
namespace app {

/// Hands the picks to the talent camera. The list is one object from the second visit on, so picks change it at once.
class CharaDataController : public Component {
public:
    using Names = TalentPickMainController::Names;

    /// Display names, in the order picked.
    static inline std::shared_ptr<Names> TalentPickList = std::make_shared<Names>();
    /// How often one has started; only logged.
    static inline int enemyCount = 0;

    /// Makes the pick list on "MainController" the handed-over list.
    void SetDate();
    static std::shared_ptr<Names> GetDate() { return TalentPickList; }

private:
    void start() override;
};

/// On every talent icon, after its `IconButtonController`: counts the picks and greys the picked.
class CameraTalentPickButton : public Component {
public:
    static constexpr int MAX_TALENT = 3;
    static constexpr Color kPicked = Color::grey(120 / 255.f);
    static constexpr Color kRestored = Color::grey(120 / 255.f, 250 / 255.f);

    /// The number of talents picked, shared by all icons for the run of the app.
    static inline int _buttonClickNum = 0;
    /// 0 not picked, 1 picked.
    int buttonState = 0;

    static int Get_buttonClickNum() { return _buttonClickNum; }
    void Click();

private:
    void awake() override { object().get<Button>().onClick.add({this, &CameraTalentPickButton::Click}); }
};

/// Marks the earlier picks once the grid is whole, and keeps further picks from going past three.
class ButtonObsever : public TalentIconObserver {
public:
    /// Only the picked icons stay clickable.
    void invalidButtons() { setClickable(false); }
    void effectiveButtons() { setClickable(true); }

private:
    void onGridBuilt() override;
    void attach(Object& icon) override;
    void setClickable(bool clickable);
};

/// A confirmation for one talent's icon, whose yes keeps that talent's code as the user's mascot. The picker does not
/// use it: its foot only shows the picks, and no screen carries this.
class CameraTalentPick_ButtonFunction : public PickConfirmation {
public:
    std::string _tarentName;

    void Yes() override;

private:
    std::string question() const override { return _tarentName + " を推しメンに設定しました"; }
};

/// The picker's own limit on its board: opening a unit whose icons would end below the bottom line scrolls them
/// into view.
class GUI_PositionController_CameraTalentPick : public GUI_PositionController {};

class CameraTalentPick : public VelmorBehaviour {
public:
    void SceneRadey() { DispatchEvent(VelmorEvent::SCENE_READY); }
    void MoveSceneCharaCamera();
    /// The go button and the back arrow: both hand the picks over, so that the count and the list stay in step.
    void Decide();
};

void buildCameraTalentPick(Object& root);

}  // namespace app
