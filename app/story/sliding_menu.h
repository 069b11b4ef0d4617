#pragma once

#include "app/frame/components/motion.h"

namespace app {

/// Hides a player's sub-button, which is anchored on the right, and has it slide to its present place from beyond the
/// edge of the screen whenever it is shown.
inline Object& slideInFromRight(Object& button) {
    auto& slide = button.add<ButtonAnimation>();
    slide._movex = button.anchoredPosition.x;
    slide._stratposition = button.anchoredPosition.x = slide._movex + kScreenWidth;
    button.setActive(false);
    return button;
}

}  // namespace app
