#pragma once

#include "app/frame/events/velmor_behaviour.h"
#include "engine/render/camera.h"
#include "platform/json.h"

namespace app {

/// The reply to a finished game's score.
struct GetCoinPrivilege {
    int coin = 0;
    RECORD(coin)
};

/// The root of the puzzle's scene: its opening, and its ways back to the puzzle home.
class Game : public VelmorBehaviour {
public:
    /// The board is set up: makes the scene ready, and shows the tutorial the first time.
    void FadIn();
    /// With `flag` the game is given up and nothing is posted. Otherwise the screen fades and the score is posted.
    void GoingHome(bool flag);
    void MyBestScore();
    void RankingScoreAdd();
    void GetJson(const std::string& text);

    Ref<Camera> camera;

private:
    void onDestroy() override { DestroyListener(); }
    void postScore(std::string_view request, std::string kind, std::string_view level);
    void leaveAfterDialog();
};

/// Zooms a camera so that the board keeps its share of the screen's width.
void fitToScreen(Camera& camera);

void buildGame(Object& root);

}  // namespace app
