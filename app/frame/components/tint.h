#pragma once

#include "app/prelude.h"
#include "engine/ui/image.h"

namespace app {

/// Keeps a hue shift on the graphic of its object.
class UIHue : public Component {
public:
    /// Degrees, turned downward.
    float hue = 0;
    float saturation = 1;
    Ref<Graphic> img;

    /// Adds one with the favourite talent's home colour.
    static UIHue& addHomeColor(Object& object);

    void ChangeHue(float val);

private:
    void awake() override;
    void update() override;
};

/// Tints objects with the favourite talent's home colour when it starts; `initflag` goes up a frame later.
class UI_ColorInit : public Component {
public:
    std::vector<Ref<Object>> _obj;
    bool initflag = false;

private:
    void start() override { startRoutine(apply()); }
    Routine apply();
};

/// Makes the objects of a `UI_ColorInit` opaque once they are tinted, so that they never show in the wrong colour.
class UI_ColorHide : public Component {
public:
    Ref<UI_ColorInit> _ui_colorinit;

private:
    void start() override { startRoutine(reveal()); }
    Routine reveal();
};

}  // namespace app
