/*
 * Opens and closes the pause menu over the board. Pausing puts the board's state aside, sets PAUSE
 * and hides the tiles; resuming undoes this in full, while giving up leaves the scene through
 * Game. The static isPause keeps a second request from opening another panel.
 */
#include "app/puzzle/game/pause_menu.h"

#include "app/frame/kit/kit.h"
#include "app/puzzle/game/game.h"
#include "app/puzzle/game/result_panels.h"

namespace app {
namespace {

constexpr float kPanelScale = 1.3f;

void buildPausePanel(Object& dialog) {
    addGameDialog(dialog, "ポーズ", 500, "BackUI", "ゲームにもどる");
    kit::picture(dialog, "Picture", at::topCentre(106, {400, 190}), "Puzzle/nap");
}

/// Stops touches from the first frame, while the panel is still growing.
void buildPauseBackdrop(Object& backdrop) {
    // Covers the whole screen, so touches beside the panel do not reach the game.
    backdrop.sizeDelta = kScreenSize;
    backdrop.add<TouchArea>();
}

}  // namespace

void PauseMenu::start() {
    // The flag is static and GoingHome() leaves it set, so a new scene has to clear it before the
    // menu can open.
    isPause = false;
    bordManager = object().parent()->get<BordManager>();
}

void PauseMenu::onBackground(bool inBackground) {
    if (!inBackground) return logs::debug("applicationDidBecomeActive or onResume");
    PauseProcess();
    logs::debug("applicationWillResignActive or onPause");
}

void PauseMenu::PauseProcess() {
    // Until the board has loaded, the scene's guard would lie over the menu for good.
    if (isPause || !bordManager || BordManager::_m_PlayerCurrent == BordManager::LOAD) return;
    // Made before the panel so that it lies beneath it and leaves the panel's buttons within
    // reach.
    bgInstance = bgPrefab.instantiate(&object());
    bgInstance->setLocalPosition(pos);
    pauseGameInstance = openPanel(pauseGamePrefab, object(), kPanelScale);
    pauseGameInstance->setLocalPosition(pos);
    giveUpInstance = pauseGameInstance->child("GiveUp");
    giveUpInstance->get<Button>().onClick.add({this, &PauseMenu::GoingHome});
    pauseGameInstance->child("BackUI").get<Button>().onClick.add({this, &PauseMenu::BackPlayGame});

    isPause = true;
    // Remembers the state at the moment of the pause, so BackPlayGame() can return to it, be it
    // the player's turn or a running animation.
    currentBox = std::exchange(BordManager::_m_PlayerCurrent, BordManager::PAUSE);
    bordManager->tilesBox->setActive(false);
    se.OkButton();
}

void PauseMenu::BackPlayGame() {
    pauseGameInstance->destroy();
    bgInstance->destroy();
    Time::scale = 1;
    isPause = false;
    BordManager::_m_PlayerCurrent = currentBox;
    bordManager->tilesBox->setActive(true);
    se.NoButton();
}

void PauseMenu::GoingHome() {
    Time::scale = 1;
    game->GoingHome(true);
    se.MoveScene();
}

PauseMenu& buildPauseMenu(Object& board, Game& game) {
    auto& menu = kit::canvas(board, "PauseMenu", kit::kOrderPanel + 1).add<PauseMenu>();
    // Moves the menu up by 130 pixels to make up for pos: a panel opened at -130 from here lies
    // where the canvas had its middle.
    menu.object().setPosition(menu.object().position() - menu.pos);
    menu.game = game;
    menu.pauseGamePrefab = {"Pause", buildPausePanel};
    menu.bgPrefab = {"PauseBackdrop", buildPauseBackdrop};
    return menu;
}

}  // namespace app
