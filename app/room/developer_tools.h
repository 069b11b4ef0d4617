#pragma once

#include "app/prelude.h"

// Components for trying out mascots in a developer's scene. The room itself uses none of them.
namespace app {

class Room_BodyTypeControll : public Component {
public:
    void BuyFixationBody() { logs::debug("BuyFixationBody"); }
};

/// On a slider.
class ObjBornAnim : public Component {
public:
    /// "X", "Y" or "Z".
    std::string flag;

    /// Sets that local angle of `bone` to the slider's value.
    void Animation(Object& bone);
};

/// Gives eight bones random proportions when it starts.
class ObjeScalling : public Component {
public:
    Ref<Object> body, body2, body3, leftarm, rightarm, neck, ear_l_001, ear_r_001;

private:
    void start() override;
};

class ScallingController : public Component {
public:
    /// Kind 1 makes the user's mascot of that number twice as wide; the others do nothing.
    void ScallModel(int kind, int number);
};

}  // namespace app
