/*
 * Slides the gauge by an equal step in each frame of play and works out the seconds shown from its
 * place.
 */
#include "app/puzzle/game/timer.h"

#include "app/puzzle/board/bord_manager.h"

namespace app {

void Timer::start() {
    initPos = UIobj->localPosition();
    TimerSet(countTime);
}

void Timer::TimerSet(float time) {
    pos = initPos;
    UIobj->setLocalPosition(pos);
    // The start must lie left of 0: at 0 the step would be 0, and update() divides by it.
    dex = std::abs(initPos.x) / (time * Time::kStepsPerSecond);
}

void Timer::update() {
    const auto state = BordManager::_m_PlayerCurrent;
    if (state >= BordManager::OPERATION && state <= BordManager::DELAY) {
        pos.x = std::min(0.f, pos.x + dex);
        UIobj->setLocalPosition(pos);
    }
    // Part seconds round up: at 60 steps a second, 61 frames left show 2, and 60 show 1.
    const long framesLeft = std::lround(-pos.x / dex);
    secondsLeft->text = std::to_string((framesLeft + Time::kStepsPerSecond - 1) / Time::kStepsPerSecond);
}

}  // namespace app
