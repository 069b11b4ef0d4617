/*
 * Opens the puzzle's scene and leads out of it. A game given up goes straight to GAME_END. A
 * finished one fades out, posts SetEventSuccess::resultScore as a ranking entry or a personal
 * best, and sends GAME_END once the reply is stored or the dialog about a failure is dismissed.
 */
#include "app/puzzle/game/game.h"

#include "app/backend/api/api.h"
#include "app/backend/api/records.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/scene/scene_controller.h"
#include "app/frame/state/save_load_manager.h"
#include "app/puzzle/game/result_panels.h"
#include "app/puzzle/home/game_home.h"

namespace app {

void fitToScreen(Camera& camera) {
    constexpr float kReferenceAspect = 0.5622189f;
    // The narrower the screen, the larger the size: an aspect of 0.45 divides it by about 0.8, so
    // it grows by a quarter. The factor is applied anew on each call, so a camera must be fitted
    // just once.
    camera.orthographicSize /= kScreenSize.x / kScreenSize.y / kReferenceAspect;
}

void Game::FadIn() {
    fitToScreen(*camera);
    DispatchEvent(VelmorEvent::SCENE_READY);
    PopUpManager::Instance().PopUpTutorialOnce("H42", SaveLoadManager::Instance().Tutorial_h42);
}

void Game::GoingHome(bool flag) {
    SoundManager::Instance().bgmStop();
    if (flag) return DispatchEvent(VelmorEvent::GAME_END);
    const bool event = GameHome::staticStructs.event();
    SceneController::Instance().FadeOutOnly({this, event ? &Game::RankingScoreAdd : &Game::MyBestScore});
}

void Game::MyBestScore() {
    // Can be null; the score is then posted with an empty level name.
    const common::puzzle::Level* level = GameHome::staticStructs.level();
    postScore("highScore", "set", level ? level->name : "");
}

void Game::RankingScoreAdd() { postScore("ranking", "add", ""); }

void Game::postScore(std::string_view request, std::string kind, std::string_view level) {
    api::post(request, SendCodeScoreRequestJson{std::move(kind), SetEventSuccess::resultScore, std::string(level)},
              {this, &Game::GetJson}, {this, &Game::leaveAfterDialog});
}

void Game::GetJson(const std::string& text) {
    logs::debug("The score has been posted");
    // Stored before GAME_END goes out, so that its listeners already find the new balance.
    StatusKeeper::Coin = json::read<GetCoinPrivilege>(text).coin;
    DispatchEvent(VelmorEvent::GAME_END);
}

void Game::leaveAfterDialog() {
    const auto leave = [this] {
        // The alert about a lost connection has already set off for the title.
        if (SceneController::Instance().SceneName == object().name) DispatchEvent(VelmorEvent::GAME_END);
    };
    PopUpManager::Instance().whenDismissed({this, leave});
}

}  // namespace app
