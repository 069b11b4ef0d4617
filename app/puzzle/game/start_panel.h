#pragma once

#include "app/frame/sound/sound_manager.h"
#include "engine/ui/ui.h"

namespace app {

class SpriteManager;

/// Fades its object out, and lifts it, once `endFlag` is set.
class ExitAnimator : public CanvasGroup {
public:
    ExitAnimator(float duration, float lift) : duration_(duration), lift_(lift) {}

    bool endFlag = false;

private:
    void update() override;

    float duration_;
    float lift_;
};

/// The start panel, which shows the mission until it is tapped.
class Ttouch : public Component {
public:
    /// Fills the panel and the mission's display, the first time that it is called.
    void Load();
    void IsTouch();

    bool tuchFlag = false;
    /// The mission's text, and that of a practice game.
    Ref<Text> cest, plactise;
    /// The mission's tile.
    Ref<Image> image;
    Ref<Object> missionContents;
    Ref<SpriteManager> sprManager;
    SoundEffecter se;
    /// It has been filled.
    bool isPassed = false;

private:
    void showEvent();
    void showMission();
    void showPractice();
    void showColor(int color);
    void showFrame(int missionKind);
    void showTarget(int number);
};

/// Adds the panel, hidden, to `hud`.
Ttouch& buildStartPanel(Object& hud, bool eventGame);

}  // namespace app
