#pragma once

#include "app/prelude.h"

namespace app {

/// On the viewer's panel: each time that becomes active, shows the picture `_imageName` on its child "PickImage".
class SettingPickImage : public Component {
public:
    /// May be set up to a frame after the panel became active.
    std::string _imageName;

private:
    void onEnable() override;
    Routine load();

    Routine _maincol;
};

/// Keeps the viewer's picture transparent for a moment after it becomes active.
class PickImageControlller : public Component {
    void onEnable() override;
    void onDisable() override;
};

/// An overlay that fades in each time it becomes active and stops the typing indicator. The first touch after that
/// resumes the story and hides it.
class ScreenAlphaConroller : public Component {
public:
    float _endTime = 0;
    float _red = 0, _green = 0, _blue = 0;
    float _Alpha = 0;
    /// The typing indicator, if there is one.
    Ref<Object> _zimage;
    /// Only logged.
    std::string _imageName;

private:
    void onEnable() override;
    void onDestroy() override { _Alpha = 0; }
    void setAlpha(float alpha);
    Routine waitForTouch();

    Routine _maincol;
};

/// Adds the hidden "Panel": a viewer that is its own overlay, so a touch closes it.
void buildPictureViewer(Object& canvas, Object& indicator);

}  // namespace app
