#pragma once

#include "app/frame/events/velmor_behaviour.h"
#include "engine/audio/audio.h"
#include "engine/render/texture.h"

namespace app {

/// The header's pull-down column of buttons, which lead straight to every feature. It ignores its control while the
/// column moves.
class TransitionMenu : public VelmorBehaviour {
public:
    enum class MENU_LIST_NAME { HOME = 1, LUCKY, ALARM, CALENDAR, ROOM, STORY, SHOP, GAME, CAMERA, OPTION };

    /// The button.
    Template obj;
    /// The top of the column.
    Ref<Object> menuObj;
    /// Shown behind the column while it is down.
    Ref<Object> panel;
    std::vector<Sprite> sprList;
    float y = 0;
    Clip _SceneSound;

    std::vector<Ref<Object>> menuBar;
    /// Down, or going down.
    bool pullDownFlag = false;
    /// Down, or going up.
    bool endAnimFlag = false;

    void PullDown();
    void EventAdd(int number, Object& button);

    void Home() { go(VelmorEvent::TOP_MENU); }
    void Uranai() { go(VelmorEvent::URANAI); }
    void Alarm() { go(VelmorEvent::ALARM); }
    void Calender() { go(VelmorEvent::CALENDER); }
    void Room() { go(VelmorEvent::ROOM); }
    void SS() { go(VelmorEvent::SS_MENU); }
    void Shop() { go(VelmorEvent::CD); }
    void Game() { go(VelmorEvent::GAME_HOME); }
    void Camera() { go(VelmorEvent::CHARACAMERA); }
    void Option2() { go(VelmorEvent::OPTION); }

    /// Lifts the first button alone.
    void FadeIn();
    void FadeOut() {}
    void SetValue(float value) { menuBar.at(0)->anchoredPosition.y = value; }

private:
    void start() override;
    void go(std::string_view eventName);
    void slide(float pitch, Callback<> done);
    void AnimEnd();
    void ObjActiveFalse();
};

TransitionMenu& buildTransitionMenu(Object& header);

}  // namespace app
