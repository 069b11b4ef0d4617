#pragma once

#include "app/prelude.h"
#include "engine/audio/audio.h"
#include "engine/core/view.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace app {

/// Takes the picture of `ArCam` (the live picture and what stands in front of it, without the controls): into the
/// photo album, or onto a preview image.
class TestCapture : public Component {
public:
    /// The image that `PreveiwShot` fills and shows.
    Ref<Object> obj;
    /// The name of the newest save.
    std::string _fileName;
    /// The group of the controls around the camera. The scenes set it; taking a picture does not need it.
    Ref<CanvasGroup> ui;
    Clip shotsound;
    /// The views whose picture is taken, drawn in the screen's order.
    std::vector<Ref<View>> ArCam;

    /// Starts a save to the album and returns at once. A save that fails tells the user and keeps what it wrote.
    void ScreenShot();
    /// Shows the picture on `obj` now, with the shutter's sound.
    void PreveiwShot();

    /// "Screenshot" and the local time, such as "Screenshot20190305143012.png"; within one second a later one is
    /// "Screenshot20190305143012_2.png", and so on.
    static std::string freshName();

private:
    Routine save(std::string name);
    std::unique_ptr<Capture> start() const;
    void onDestroy() override;

    /// Replaced by the next preview, and let go with the component.
    std::shared_ptr<Texture> preview_;
};

}  // namespace app
