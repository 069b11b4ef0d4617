#pragma once

#include "app/prelude.h"
#include "engine/core/view.h"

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
class TouchEffect : public Component, public Listed<TouchEffect> {
public:
    /// The effect's holder, which is moved, and the effect, which begins when it becomes active.
    Ref<Object> obj, effectObj;

    /// The views that the live effects are drawn in. A touch's sparkles answer the hand and are no part of a picture,
    /// so a shared photo of the screen leaves them out.
    static std::vector<const View*> views();

private:
    void update() override;
};

/// Adds a canvas above all others on which every touch makes sparkles.
void buildTouchEffect(Object& parent);

}  // namespace app
