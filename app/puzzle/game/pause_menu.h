#pragma once

#include "app/frame/sound/sound_manager.h"
#include "app/puzzle/board/bord_manager.h"

namespace app {

/// Holds the game in whatever state it is, from the pause button or when the window goes to the background.
///
/// The tiles are hidden meanwhile. That holds their tweens, so none can end and move the game on, and it gives a
/// time attack's player nothing to study.
class PauseMenu : public Component {
public:
    static inline bool isPause = false;

    void PauseProcess();
    void BackPlayGame();
    /// Gives the game up; nothing is posted.
    void GoingHome();

    Template pauseGamePrefab, bgPrefab;
    Ref<Game> game;
    Ref<Object> pauseGameInstance, giveUpInstance, bgInstance;
    /// Where the panel opens, from this object.
    Vec3 pos{0, -130, 0};
    Ref<BordManager> bordManager;
    /// The state before the pause.
    BordManager::CURRENT currentBox = BordManager::OPERATION;
    SoundEffecter se;

private:
    void start() override;
    void onBackground(bool inBackground) override;
};

/// Adds the menu to the board's object.
PauseMenu& buildPauseMenu(Object& board, Game& game);

}  // namespace app
