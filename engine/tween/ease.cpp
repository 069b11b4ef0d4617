/*
 * Maps a tween's time to its progress, using glm's easing functions and one formula of its own,
 * with both ends pinned before a curve is chosen.
 */
#include "engine/tween/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include <cmath>

namespace engine {

float eased(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return time;
        case Ease::InQuad: return glm::quadraticEaseIn(time);
        case Ease::OutQuad: return glm::quadraticEaseOut(time);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(time);
        case Ease::InCubic: return glm::cubicEaseIn(time);
        case Ease::OutCubic: return glm::cubicEaseOut(time);
        case Ease::OutQuart: return glm::quarticEaseOut(time);
        case Ease::InOutSine: return glm::sineEaseInOut(time);
        case Ease::OutExpo: return glm::exponentialEaseOut(time);
        case Ease::OutBack: return glm::backEaseOut(time);
        // Passes 1 at a quarter of the time, where the cosine is 0. At half time 0.5^4 is 0.0625
        // and the cosine -1, which gives 1.0625.
        case Ease::Spring: return 1 - std::pow(1 - time, 4.f) * std::cos(glm::two_pi<float>() * time);
    }
    return time;
}

}  // namespace engine
