#pragma once

#include "app/prelude.h"

namespace app {

class ElasePieses;
class PlayerStep;
class Score;

/// The game's mission: shows what is left of it, and decides the game when the moves or the time run out.
/// Its object is the canvas on which the results appear.
class QuestProsecc : public Component {
public:
    /// Sets the mission up from what the puzzle home handed over.
    void Load();
    /// Called in every frame of the player's turn. True once it has shown a result or the continue dialog.
    bool QuestClea();

    /// The time gauge and the moves display, of which one is shown.
    Ref<Object> timerObj, stepObj;
    Ref<PlayerStep> pStep;
    Ref<Score> score;
    /// Carries the `Timer`.
    Ref<Object> timerCS;
    Ref<ElasePieses> elasePieses;
    /// The continue dialog, the time attack's result, the success, and the end of a game that was given up.
    Template failureAnim, successScoreAnim, successAnim, notClear;
    /// The mission's display, with the children "Text", "Image" (the goal mark) and "Icon".
    Ref<Object> missionContents;
    Ref<Object> soundObj;
    bool winningOrLosing = false;
    /// 1 to erase, 2 for a score or the time attack; 0 for a record that names neither.
    int missionKind = 0;
    int targetDeletedNumber = 0;
    int pieceColr = 0;
    int goalScore = 0;
    /// The goal mark is shown.
    bool goalFlag = false;

private:
    int erased() const;
    void show(int number);
    bool decideNormalGame(bool goalMet);
    Object& win(const Template& panel, int result);
};

/// Makes a mission's display say that a practice game has no end.
void showEndlessMission(Object& missionContents);

}  // namespace app
