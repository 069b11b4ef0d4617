#pragma once

#include "app/frame/sound/sound_manager.h"

namespace app {

class BordManager;

/// On every panel that ends a game: a tap anywhere leads home.
class SetEventSuccess : public Component {
public:
    /// What the game posts. It is 0 until the game is won.
    static inline int resultScore = 0;

    /// Makes `score` the result, and shows it.
    void ScoreSet(int score);
    void GiveUpProcess();

private:
    void start() override;
};

/// The dialog of a game whose moves ran out short of the goal: more moves for coins, or give up.
class ContinueProcess : public Component {
public:
    void NeverGiveUpProcess();
    void GiveUpProcess();

    Ref<Object> timerCS, timerObj;
    /// The mission's object.
    Ref<Object> questChanvas;
    Ref<BordManager> bordManager;
    Template failedObj;
    /// The continue has been paid for.
    bool signalSuccess = false;
    SoundEffecter se;
    /// Given up.
    bool flag = false;

private:
    void start() override;
    void update() override;
    void setWaiting(bool waiting);
};

/// A copy of `panel` under `parent` that springs up to `scale`.
Object& openPanel(const Template& panel, Object& parent, float scale = 1);

/// Makes `dialog` a dialog that is laid out to be shown enlarged, with a way on above a way out called "GiveUp".
/// Its upper part is left to the caller.
void addGameDialog(Object& dialog, std::string title, float height, std::string wayOnName, std::string wayOnCaption);

/// `caption` stands over the result, and `unit` after it.
Template successPanel(std::string title, std::string caption, std::string unit = {});
Template notClearPanel();
Template continuePanel();

}  // namespace app
