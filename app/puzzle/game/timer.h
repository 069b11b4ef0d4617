#pragma once

#include "app/prelude.h"
#include "engine/ui/text.h"

namespace app {

/// The time attack's gauge. It slides from its start to x = 0 while the board is in play, and holds otherwise.
class Timer : public Component {
public:
    /// The gauge's x: below 0 while there is time left.
    float TimeCount() const { return UIobj->localPosition().x; }
    /// Puts the gauge back to its start, with `time` seconds to run.
    void TimerSet(float time);

    Ref<Object> UIobj;
    /// Shows the seconds that are left.
    Ref<Text> secondsLeft;
    float countTime = 5;
    /// The gauge's step in each frame.
    float dex = 0;
    Vec3 pos{0}, initPos{0};

private:
    void start() override;
    void update() override;
};

}  // namespace app
