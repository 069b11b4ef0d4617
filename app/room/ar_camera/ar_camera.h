#pragma once

#include "app/frame/events/velmor_behaviour.h"

// The AR camera: the user's mascots over the live picture, to pose, animate and photograph.
namespace app {

/// Ready at once; the mascots appear as they are dressed.
class ARCamera : public VelmorBehaviour {
public:
    void BackRoomButton() { DispatchEvent(VelmorEvent::ARCAMERA_USAGI_END); }
    void MoveCharaCamera() { DispatchEvent(VelmorEvent::CHARACAMERA); }
    /// Its camera closes as it goes, and the talent camera opens one as it starts.
    bool leavesBeforeNextStarts() const override { return true; }

private:
    void start() override;
};

/// The shutter: flashes, freezes the pose, shows the shot and clears the controls away.
class ARCameraShotController : public Component {
public:
    Ref<Object> _flashobj, _shotbutton, _slidercontroller, _camerachange, _previewpanel, _mainmenuBack, _mainmenuMotion,
        _mainmenuMascot, _mainmenuMascotIcon, _mainmenuMotionIcon;

    void shot();
};

/// The shutter of the sideways layout, which has fewer controls to clear away.
class ARcameraShotButton : public Component {
public:
    Ref<Object> _flash_obj, _tate_CameraChange, _tate_shot, _tate_menubutton, _touchPanel;

    void Flash();
};

/// Over a shot of the sideways layout: the next touch opens the pop-ups of both layouts, of which the one on show
/// shows.
class PanelTouch : public Component {
public:
    Ref<Object> _popUpwindow, _popUpwindowyoko, _touchPanel;

private:
    void update() override;
};

/// Over the shot: the next touch opens the pop-up.
class ARCameraPreviewPanel : public Component {
public:
    Ref<Object> _popUpwindow;

private:
    void update() override;
};

/// Save, take again or share. Whenever it closes the mascots move again and the menus come back; after a share, once
/// the share is done.
class ARCameraPopUpwindow : public Component {
public:
    /// The still of the shot, over the live picture.
    Ref<Object> Raw;
    Ref<Object> _shotbutton, _cameraChange, _previewimage, _twitter, _maincontroller, sliders, _mainmenuBack,
        _mainmenuMotion, _mainmenuMascot, _mainmenuMascotIcon, _mainmenuMotionIcon;
    /// The panel that opened it.
    Ref<Object> _previewpanel;
    /// The other layout's pop-up, opened with this one and closed with it, so that it cannot show up later.
    Ref<Object> _twin;

    void OK();
    void NG();
    void Share();

private:
    void onEnable() override;
    void onDisable() override;
    void afterSaving();
    void restore();

    bool sharing_ = false;
};

void buildARCamera(Object& root);

}  // namespace app
