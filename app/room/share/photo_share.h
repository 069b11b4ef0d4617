#pragma once

#include <filesystem>

#include "app/prelude.h"

namespace engine {
class Camera;
}

// Sharing a photo: the whole screen goes to one file, which the share sheet hands on. The room has its own share
// mode for that; the camera scenes share the shot that they show.
namespace app {

/// "image.png" in the data folder, replaced by every share.
std::filesystem::path shareFile();

/// Deletes the share file, captures the whole screen at the end of this step into it, less the sparkles that touches
/// make, and opens the share sheet with it; `restore` runs half a second later. A capture that cannot be written is
/// told to the user, and restores at once.
Routine shareScreen(Callback<> restore);

/// A white veil that fades each time it is shown, and then hides itself.
class ShotFlash : public Component {
    void onEnable() override;
};

/// Shares the shot of a camera scene. The caller sets the first three before each share.
class TwitterScreenShot : public Component {
public:
    Ref<Object> _shotbutton, _cameraChange, _previewimage;
    /// May be empty.
    Ref<Object> _MenuButton;
    Ref<Object> _preview;
    /// Called once the controls are back, if set.
    Callback<> _restored;

    void Share();

private:
    void restore();
};

/// The room root's share: the photo on show goes to the share sheet, and then the room is ready for the next.
class Room_Twitter : public Component {
public:
    Ref<Object> _previewimage, _panel, _backbutton;

    void Share();

private:
    void restore();
};

/// The room's share button, which enters share mode.
class ShareButton : public Component {
public:
    Ref<Object> _sharecamera, _menubutton, _shareui, _backbutton, _maincamera, objController;

    void ShareButtonFunction();

private:
    void start() override;
};

/// The shutter panel of share mode. It carries the `TestCapture` that takes the photo.
class Room_SharePanelController : public Component {
public:
    Ref<Object> _flash, _previewimage, _maincamera, _backbutton;
    Routine _maincol;

    void PushShot();
    void HideBackButton();
    void PhaseTransitioner(Routine routine) { switchRoutine(_maincol, std::move(routine)); }

private:
    Routine askToShare();
};

/// What the answers of the share dialog do.
class Room_ShareWindowButtonController : public Component {
public:
    Ref<Object> _shareui, _preview, _sharecamera, _menubutton, _panel, _pirel, _shotbackbutton, _maincamera;

    /// Leaves share mode.
    void BackButton();
    /// Throws the photo away.
    void HakiButton();
    void TwitterButton();
};

/// Adds the share button and share mode to the room, whose root has its main camera and its menu.
void buildRoomShare(Object& root);

}  // namespace app
