#pragma once

#include "app/frame/events/velmor_behaviour.h"
#include "engine/assets/bundle.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"

// The talent camera: stand pictures of up to three picked talents over the live picture, each moved by one finger
// and sized by two, in an upright and a sideways layout.
namespace app {

class CharaCamera : public VelmorBehaviour {
public:
    void SceneReady() { DispatchEvent(VelmorEvent::SCENE_READY); }
    void MoveSceneRoom();
    void MoveSceneTop();
    void MoveSceneTalentPick();
    /// Its camera closes as it goes, and the AR camera opens one as it starts.
    bool leavesBeforeNextStarts() const override { return true; }
};

/// Sits in the scene and does nothing.
class CharaCameraMainController : public Component {};

/// Shows the picked talents' stand pictures, loading their bundles one after another in pick order. The scene is
/// ready when all are in; a picture that cannot be had leaves its slot empty.
class InitCharaCamera : public Component {
public:
    /// Child i of each shows pick i: upright and sideways.
    Ref<Object> _characters, _charactersyoko;
    Ref<Object> _yokoui;
    Ref<Object> _characamera;
    /// Display name to the name of the stand picture.
    std::map<std::string, std::string> _talentdic;
    std::vector<std::string> list;
    int _loadcnt = 0;
    Routine _maincol;
    /// Not used.
    Ref<Image> image;

    void AssetLoadTalent(const std::shared_ptr<Bundle>& bundle);

private:
    void start() override;
    Routine loadFirst();
    void requestBundle();
};

/// On a stand picture: one finger moves it, two on it resize it.
class TalentTouchAction : public Component {
public:
    static constexpr float kSmallest = 0.8f, kLargest = 3.0f;
    static constexpr float kSmallestKept = 0.81f, kLargestKept = 2.9f;

    /// The touches that began on this picture and go on.
    int _touchcont = 0;

private:
    void update() override;
    void pinch(const Touch& first, const Touch& second);
    std::vector<int> touching_;
};

/// The special button for videos, which clears the AR camera's and the home button off the screen and brings them
/// back.
class dougayoutokubetu : public Component {
public:
    Ref<Object> Arbutton, homebutton;
    bool dispflag = true;

    void dougaPush();
};

/// The pop-up after a shot: save, take again or share. Each layout has one, and they open and close together.
class PopUpWindow : public Component {
public:
    Ref<Object> _shotbutton, _cameraChange, _MenuButton, _previewimage, Raw, yoko, _twitter;

    void OK();
    void NG();
    void Share();

private:
    void onEnable() override;
    void close();
    void afterSaving();
    /// The shot is over, in whichever way: the live picture moves again.
    void restartLive();
};

/// The shutter: freezes the live picture, shows the shot and opens the pop-ups.
class CharaCameraShutter : public Component {
public:
    Ref<Object> Raw, _shotbutton, _cameraChange, _MenuButton, _previewimage, _flash, _popup, _popupyoko;

    void Shot();
};

void buildCharaCamera(Object& root);

}  // namespace app
