#pragma once

namespace engine {

/// How a tween's progress follows its time.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutQuart,
    InOutSine,
    OutExpo,
    OutBack,  ///< Overshoots a little and comes back.
    Spring,   ///< Overshoots early and settles; the pop-in of dialogs.
};

/// The progress at `time`, from exactly 0 at 0 to exactly 1 at 1.
float eased(Ease ease, float time);

}  // namespace engine
