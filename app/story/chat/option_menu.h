#pragma once

#include "app/prelude.h"

namespace app {

/// The chat scene's option button: turns as it shows or hides three menu buttons, and ignores presses meanwhile.
class OptionButtonController : public Component {
public:
    static constexpr float kRestScale = 0.27f;

    /// Degrees.
    float _rotate = 0;
    /// Each carries a `ButtonAnimation`.
    Ref<Object> _buttonOne, _buttontwo, _buttonthree;

    void OptionButtonClickDown();
    void OptionButtonPointerExit();
    void OptionButtonClickUP();

private:
    void start() override;
    void scaleTo(float scale);
    void letGo();
    void turn(float degrees);
    std::array<Ref<Object>, 3> buttons() const { return {_buttonOne, _buttontwo, _buttonthree}; }
    Routine OptionButtonCol();
    Routine OptionButtonEnd();

    /// It is pressed and the pointer is still on it.
    bool _buttonflg = false;
    float _scale = 0;
    float _basescale = 0;
    /// None while the menu is closed, running while it moves, and finished while it is open.
    Routine _maincol;
};

/// The menu button that pauses and resumes the player and the typing indicator.
class OptionButtonPlayAndStopFunction : public Component {
public:
    /// It has paused the story.
    bool flag = false;
    /// Its two faces.
    Ref<Object> StartImage, StopImage;
    /// The typing indicator, which is gone towards the end.
    Ref<Object> ZImage;

    void StopStoryAnimation();
};

/// Actions for menu buttons that leave the typing indicator alone.
class OptionButtonSkipFunction : public Component {
public:
    void SkipStoryAnimation();
    void StopStoryAnimation();
    void PlayStoryAnimation();
};

/// Adds the option button to the lower right of `canvas`, with buttons to pause, to skip and to `leave`.
void buildOptionMenu(Object& canvas, Object& indicator, Callback<> leave);

}  // namespace app
