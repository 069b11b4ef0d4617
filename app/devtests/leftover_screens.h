#pragma once

#include "app/devtests/sample_page.h"

// Screens and components that were once part of the app and that nothing leads to any more. They are kept so that
// their scenes can still be opened by name.
namespace app::devtests {

/// A tap-to-start screen whose prompt blinks every half second.
class Top : public VelmorBehaviour {
public:
    static constexpr float kBlinkSeconds = 0.5f;

    Ref<Object> touchStart;
    bool blink = false;
    Routine routine;

    void TouchAction();

private:
    void start() override;
    void onDestroy() override;
    Routine blinking();
};

class RoomCamera : public VelmorBehaviour {
public:
    void BackHome();

private:
    void start() override;
    void onDestroy() override { DestroyListener(); }
};

class TalentPick : public VelmorBehaviour {
public:
    void MoveToSceneSSList() { DispatchEvent(VelmorEvent::FIRST_LOGIN); }

private:
    void start() override { DispatchEvent(VelmorEvent::SCENE_READY); }
    void onDestroy() override { DestroyListener(); }
};

// Placeholders that do nothing.

class BaseList_BannerController : public Component {
public:
    Ref<Object> _mainController;
};

class BatteryProcess : public Component {
public:
    float HP = 0;
    Ref<Text> text;
};

class BuyDiaTutorial : public Component {};
class Call : public Component {};

class CdButtonController : public Component {
public:
    void TitleButton() {}
    void CDButton() {}
};

class MascotPick : public Component {};

class PauseController : public Component {
public:
    Ref<Object> _textCont;
};

class ProfileSetSample : public Component {};
class ShotButton : public Component {};
class Texuter2D : public Component {};
class UIColorChange : public Component {};
class UI_ : public Component {};

}  // namespace app::devtests
