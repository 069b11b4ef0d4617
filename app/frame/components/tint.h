#pragma once

#include "app/prelude.h"
#include "engine/ui/image.h"

// The favourite talent's home colour, the one tint of the interface. A screen's `UI_ColorInit` puts it on what the
// screen and the kit draw in the accent, each graphic through its own `UIHue`.
namespace app {

/// Keeps a hue shift on one graphic.
class UIHue : public Component {
public:
    /// Degrees, turned downward.
    float hue = 0;
    float saturation = 1;
    /// The graphic it shifts. Unless whoever adds it says, the object's picture, or else its first graphic.
    Ref<Graphic> img;

    /// Adds one with the favourite talent's home colour to the object's picture or first graphic.
    static UIHue& addHomeColor(Object& object);
    /// The same for that graphic, which shows the colour at once.
    static UIHue& addHomeColor(Graphic& graphic);
    /// The one that shifts `graphic`, if there is one.
    static UIHue* of(const Graphic& graphic);

    void ChangeHue(float val);

private:
    void awake() override;
    void update() override;
};

/// Tints objects with the favourite talent's home colour when it starts; `initflag` goes up a frame later.
///
/// The kit hands it, through `tint`, what it draws in the accent below it, so that what the screen builds before the
/// tint is applied is tinted together with `_obj`, and what comes later is tinted at once.
class UI_ColorInit : public Component {
public:
    std::vector<Ref<Object>> _obj;
    bool initflag = false;

    /// Gives `graphic` the home colour through the nearest one above it, or at once when there is none.
    static void tint(Graphic& graphic);
    /// Takes the home colour off `graphic` again, or keeps it from getting it.
    static void untint(Graphic& graphic);

private:
    void start() override { startRoutine(apply()); }
    Routine apply();

    /// What the kit handed over before the tint was applied.
    std::vector<Ref<Graphic>> waiting_;
    bool applied_ = false;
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
