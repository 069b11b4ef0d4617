#pragma once

#include <utility>

#include "app/frame/kit/place.h"
#include "app/prelude.h"
#include "engine/ui/image.h"
#include "platform/camera.h"

namespace app {

/// The camera's live picture on the image of its own object, which it covers whatever the picture's shape. It starts
/// when its scene does, and shows its first frame once the camera is open. Where there is no camera it shows a drawn
/// backdrop and the notices `_nocamera`.
class LiveCamera : public Component {
public:
    static constexpr std::string_view kBackdrop = "Camera/backdrop";

    Ref<Image> cameraImage;
    /// Shown while no camera plays: one in each layout, among the controls that a shot clears away.
    std::vector<Ref<Object>> _nocamera;

    /// Whether frames come.
    bool playing() { return changing_ == 0 && feed_->status() == camera::Status::Playing; }
    /// The last frame stays on show.
    void StopWebCam();

protected:
    void PlayWebCam();

private:
    /// A camera can take many milliseconds to open or close, so that is done on a worker, one change after another.
    static constexpr std::string_view kLane = "camera";

    void awake() override;
    void start() override { PlayWebCam(); }
    void update() override;
    void onDestroy() override;

    void onFeed(void (*change)(camera::Feed&));
    void changed();

    /// Only the worker touches it while `changing_` counts changes that have not reported yet.
    std::unique_ptr<camera::Feed> feed_ = std::make_unique<camera::Feed>();
    int changing_ = 0;
    /// Whether the last change asked for is a start.
    bool starting_ = false;
    std::shared_ptr<Texture> picture_;
};

/// The AR camera's.
class Raw : public LiveCamera {};

/// The talent camera's, which starts again after each shot.
class Rawtwo : public LiveCamera {
public:
    static constexpr float kStopDelay = 0.05f;

    /// Also calls off a stop that is still to come.
    void PlayWebCam() {
        stopping_ = false;
        LiveCamera::PlayWebCam();
    }
    void StopWebCam() {
        stopping_ = true;
        after(kStopDelay, {this, &Rawtwo::stopNow});
    }

private:
    void stopNow() {
        if (std::exchange(stopping_, false)) LiveCamera::StopWebCam();
    }

    bool stopping_ = false;
};

/// A full-screen live picture named "Raw" below `parent`.
template <class Preview>
Preview& buildLiveCamera(Object& parent);

/// Adds a notice that there is no camera.
void addNoCameraNotice(LiveCamera& preview, Object& parent, const Place& place);

}  // namespace app
