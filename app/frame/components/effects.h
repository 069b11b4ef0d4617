#pragma once

#include "app/prelude.h"

namespace app {

/// Stretches its sprite over the view of the main camera when it starts.
class FillScreen : public Component {
    void start() override;
};

/// Destroys its object once the duration of its particle system has passed.
class AutoDestroy : public Component {
    void start() override;
};

/// Plays an effect wherever the pointer goes down.
class TouchEffect : public Component {
public:
    /// The effect's holder, which is moved, and the effect, which begins when it becomes active.
    Ref<Object> obj, effectObj;

private:
    void update() override;
};

/// Adds a canvas above all others on which every touch makes sparkles.
void buildTouchEffect(Object& parent);

}  // namespace app
