#pragma once

#include "app/prelude.h"
#include "engine/render/camera.h"

// The profile's thumbnail. Both components lie on "ScreenShot" and are disabled until it is wanted.
namespace app {

/// Stands a copy of a doll on "Cube" and enables `CaptureCamera`. A doll that shows no body is not photographed, and
/// the earlier thumbnail stays.
class InitScreenShot : public Component {
public:
    Ref<Object> _chara;
    /// The copy.
    Ref<Object> _obj;

private:
    void start() override;
};

/// Writes what its camera sees into the cache as the user's thumbnail, and uploads that.
class CaptureCamera : public Component {
public:
    static constexpr int kSide = 300;

    Ref<Camera> captureCamera;

private:
    void onEnable() override { startRoutine(capture()); }
    Routine capture();
    void onWritten();
    void onUploaded();
};

/// Adds "ScreenShot", and "Cube" with its camera, out of the stage's sight.
void buildPhotoBooth(Object& root);

}  // namespace app
