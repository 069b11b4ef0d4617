/*
 * Runs the room's share mode, from the button in the menu to the finished picture. Entering it
 * swaps the room's camera for one that frames the mascots; the shutter then takes a preview and,
 * after a pause, asks what to do with it. The answers leave the mode, discard the shot or pass the
 * screen to `shareScreen`, which writes a file and opens the share sheet. Shutter panel, back
 * button and preview are switched separately, and each way out has to bring back what the steps
 * before it hid.
 */
#include "app/room/share/photo_share.h"

#include "app/frame/components/effects.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/dialog/share_sheet.h"
#include "app/frame/kit/kit.h"
#include "app/frame/sound/sound_manager.h"
#include "app/frame/state/save_load_manager.h"
#include "app/room/camera/framing.h"
#include "app/room/scene/object_controller.h"
#include "app/tools/screenshot/test_capture.h"
#include "common/room_plan.h"
#include "engine/assets/resources.h"
#include "engine/core/jobs.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace app {
namespace {

constexpr float kRestoreDelay = 0.5f;
// Longer than the flash of 0.4 seconds, so the question comes up when the veil has gone.
constexpr float kDialogDelay = 1;
constexpr float kFlashSeconds = 0.4f;
constexpr float kBarHeight = 190;
constexpr float kShutterSize = 132;
/// Room mascots stand about this tall, and are seen from a little above their heads.
constexpr float kFramingMargin = 3;
constexpr float kFramingHeight = 4;

void setGroup(Object& object, float alpha, bool interactable) {
    auto& group = object.get<CanvasGroup>();
    group.alpha = alpha;
    // Alpha alone would leave an invisible group that still catches touches, so all three change
    // together.
    group.interactable = group.blocksRaycasts = interactable;
}

// Switches the component and leaves the object active, so its position and rotation can still be
// read by `FrameMascots`.
void setCameraOn(Object& camera, bool on) { camera.get<Camera>().setEnabled(on); }

/// Frames the room's mascots while share mode is on. Until they are found, it sees what the room's camera sees.
class FrameMascots : public Component {
public:
    Ref<Camera> room;

private:
    void onEnable() override {
        auto& framing = object().get<GetSenterPoint>();
        // Taken afresh each time share mode is entered, so the framing follows mascots that have
        // joined or left since the last time. The friend's, last in the list, is included.
        framing.transList = Object::find("ObjectController")->get<ObjectController>().ListChara;
        Object& eye = framing.usingCamera->object();
        // Starting from the room camera's place avoids a jump in the picture when the cameras are
        // swapped.
        eye.setPosition(room->object().position());
        eye.setRotation(room->object().rotation());
    }
};

}  // namespace

std::filesystem::path shareFile() { return folders::data() / "image.png"; }

Routine shareScreen(Callback<> restore) {
    const std::filesystem::path file = shareFile();
    // The path is the same for each share, so the previous picture is removed first and cannot be
    // taken for the new one if writing fails.
    files::remove(file);
    // The capture has to wait until the frame is drawn, with whatever the caller has just hidden
    // gone from it.
    co_await endOfFrame();
    const std::unique_ptr<Capture> capture = Capture::startWithout(TouchEffect::views());
    while (!capture->ready()) co_await nextFrame();
    // Three states: no value while the job runs, then true or false for its result. The callback
    // shares ownership, so the value outlives this routine if it is stopped while waiting.
    auto written = std::make_shared<std::optional<bool>>();
    // Gives the callback an owner that lives as long as this routine's frame.
    auto owner = std::make_shared<Trackable>();
    // Encoding and writing happen in the job, while the loop below lets frames go on. The pixels
    // are moved in and used up, hence `mutable`; the path is copied.
    jobs::run([pixels = capture->readBack(),
               file]() mutable { return files::write(file, encodePng(std::move(pixels).finish(), PngChannels::Rgb)); },
              {owner.get(), [written](bool done) { *written = done; }});
    while (!*written) co_await nextFrame();

    // The first star reaches the shared optional and the second its value, which the loop above
    // has made sure is there. `!*written` would ask whether the job is still running, not whether
    // it failed.
    if (!**written) {
        PopUpManager::Instance().PopUpAlert("画像を書き出せませんでした。", "シェア");
        restore();
        co_return;
    }
    openShareSheet("", "", file);
    // The screen stays as it was captured for another half second after the sheet is asked for. A
    // failed write restores it at once, so the caller gets its buttons back either way.
    co_await seconds(kRestoreDelay);
    restore();
}

void ShotFlash::onEnable() {
    auto& veil = object().get<Image>();
    // Starts at full white on each activation, and the end of the fade deactivates the object.
    // That is what lets the next `setActive(true)` in `PushShot` start it again. The lambda refers
    // to the `Image` itself, not to the local name, so it stays valid after this returns.
    tween::value(object(), 1, 0, {this, [&veil](float alpha) { veil.color.a = alpha; }},
                 {.time = kFlashSeconds, .ease = Ease::OutQuad, .done = {this, [this] { object().setActive(false); }}});
}

void TwitterScreenShot::Share() {
    _previewimage->setActive(false);
    startRoutine(shareScreen({this, &TwitterScreenShot::restore}));
}

void TwitterScreenShot::restore() {
    _shotbutton->setActive(true);
    _cameraChange->setActive(true);
    // The members tested here are optional; the others have to be set before `Share`.
    if (_MenuButton) _MenuButton->setActive(true);
    _previewimage->setActive(false);
    if (_preview) _preview->setActive(false);
    if (_restored) _restored();
}

// Captures the screen as it stands, so the panel and the back button must be hidden by now.
// `PushShot` and `askToShare` have done that.
void Room_Twitter::Share() { startRoutine(shareScreen({this, &Room_Twitter::restore})); }

void Room_Twitter::restore() {
    _panel->setActive(true);
    _backbutton->setActive(true);
    _previewimage->setActive(false);
}

void ShareButton::start() { objController = Object::find("ObjectController"); }

void ShareButton::ShareButtonFunction() {
    PopUpManager::Instance().PopUpTutorialOnce("H316", SaveLoadManager::Instance().Tutorial_h316);
    _sharecamera->setActive(true);
    // The menu's canvas is made transparent and deaf to touches but stays active, along with the
    // components on it.
    setGroup(*_menubutton, 0, false);
    _shareui->setActive(true);
    _backbutton->setActive(true);
    setCameraOn(*_maincamera, false);
}

void Room_SharePanelController::PushShot() {
    // Stays hidden until the question is answered, so share mode cannot be left halfway through a
    // shot.
    _backbutton->setActive(false);
    object().get<TestCapture>().PreveiwShot();
    _flash->setActive(true);
    // Leaving or discarding a shot sets this to 0, so it has to be raised again for each one.
    _previewimage->get<CanvasGroup>().alpha = 1;
    SoundManager::Instance().sePlay(Object::find("ObjectController")->get<ObjectController>().se_shot);
    PhaseTransitioner(askToShare());
}

Routine Room_SharePanelController::askToShare() {
    co_await seconds(kDialogDelay);
    auto& answers = object().get<Room_ShareWindowButtonController>();
    // Upright, as share mode and its photo are: the window cannot be turned to read a question lying on its side.
    PopUpManager::Instance().PopUpShare("シェアしますか？", "SHARE",
                                        {&answers, &Room_ShareWindowButtonController::BackButton},
                                        {&answers, &Room_ShareWindowButtonController::TwitterButton},
                                        {&answers, &Room_ShareWindowButtonController::HakiButton});
    // The last step, as the panel holds this controller as well as the one that answers. Leaving
    // and discarding turn it back on directly, sharing does so through `Room_Twitter::restore`.
    object().setActive(false);
}

void Room_SharePanelController::HideBackButton() {
    setCameraOn(*_maincamera, true);
    Object::find("ObjectController")->get<ObjectController>().StartCoroutineObjCon();
    // On the back button this runs after `BackButton`, which does not hide the button itself.
    _backbutton->setActive(false);
}

void Room_ShareWindowButtonController::BackButton() {
    _preview->get<CanvasGroup>().alpha = 0;
    _shareui->setActive(false);
    _sharecamera->setActive(false);
    setGroup(*_menubutton, 1, true);
    // Needed after the question, which had turned the panel off. Its parent is inactive by now, so
    // it only shows when share mode is entered again.
    _panel->setActive(true);
    setCameraOn(*_maincamera, true);
    Object::find("ObjectController")->get<ObjectController>().StartCoroutineObjCon();
}

void Room_ShareWindowButtonController::HakiButton() {
    _preview->get<CanvasGroup>().alpha = 0;
    // Discarding stays in share mode: the cameras are left alone, and the shutter and the back
    // button return for another try.
    _panel->setActive(true);
    _shareui->setActive(true);
    _shotbackbutton->setActive(true);
}

// The routine is started on the root's component, because the panel that holds this one is off
// while the question is open.
void Room_ShareWindowButtonController::TwitterButton() { _pirel->get<Room_Twitter>().Share(); }

void buildRoomShare(Object& root) {
    Object& mainCamera = root.child("Main Camera");
    // Looked up by name, so `buildRoomCamera` and `buildRoomMenu` have to run before this.
    Object& menu = root.child("Menu Button");
    menu.add<CanvasGroup>();

    Object& eye = root.addChild("ShareCamera");
    auto& camera = eye.addChild("CameraPosition").add<Camera>();
    auto& room = mainCamera.get<Camera>();
    // Lens and background are copied once, here, so that the swap of cameras does not change the
    // look. Later changes to the room's camera do not carry over.
    camera.fieldOfView = room.fieldOfView;
    camera.farClip = room.farClip;
    camera.background = room.background;
    auto& framing = eye.add<GetSenterPoint>();
    framing.usingCamera = camera;
    framing.margin = kFramingMargin;
    framing.cameraHeight = kFramingHeight;
    // No further back than the room's open front: behind it the picture would show the page around the room.
    framing.backmostZ = common::room::kWalls[0].z;
    eye.add<FrameMascots>().room = room;
    // Share mode activates it, which also runs `FrameMascots::onEnable`.
    eye.setActive(false);

    // Over the header and the menu: while it is shown, nothing else of the room takes a touch.
    Object& shareUi = kit::canvas(root, "ShareUI", kit::kOrderPanel);
    shareUi.setActive(false);
    Object& top = kit::panel(shareUi, "TopBar", at::top(0, kit::kHeaderHeight), kit::kAccentShade, 0);
    kit::label(top, "Title", at::fill(140, 0, 140, 0), "シェアモード", kit::kTitle.onPicture());
    Object& panel =
        kit::panel(shareUi, "ShotPanel", at::bottom(0, kBarHeight + 40), Color::black().withAlpha(0.35f), 0);
    auto& shooter = panel.add<Room_SharePanelController>();
    kit::roundButton(panel, "ShotButton", at::centre(Vec2(kShutterSize)), "photo_camera",
                     {&shooter, &Room_SharePanelController::PushShot}, kit::Style::Primary);
    shareUi.add<TouchArea>();

    // One step above the share UI, so that the photo covers the title bar too.
    Object& previewCanvas = kit::canvas(root, "SharePreview", kit::kOrderPanel + 1);
    Object& preview = kit::group(previewCanvas, "PreviewImage");
    preview.add<CanvasGroup>().alpha = 0;
    Image& photo = kit::picture(preview, "Photo", at::fill());
    photo.object().setActive(false);
    Object& flash = kit::panel(previewCanvas, "Flash", at::fill(), kit::kWhite, 0);
    flash.add<ShotFlash>();
    flash.setActive(false);

    auto& capture = panel.add<TestCapture>();
    capture.obj = photo.object();
    capture.shotsound = resource<Clip>("Sounds/se_shot");
    capture.ArCam = {Ref<View>(camera)};
    capture.ui = shareUi.getOrAdd<CanvasGroup>();

    // On the root and not on the panel, since it has to work while the panel is off.
    auto& twitter = root.add<Room_Twitter>();
    twitter._previewimage = photo.object();
    twitter._panel = panel;

    auto& answers = panel.add<Room_ShareWindowButtonController>();
    answers._shareui = shareUi;
    answers._preview = preview;
    answers._sharecamera = eye;
    answers._menubutton = menu;
    answers._panel = panel;
    answers._pirel = root;
    answers._maincamera = mainCamera;

    // Sits in the top bar, outside the panel, so the two can be hidden apart. It is built after
    // both controllers because its click calls them in turn: first `BackButton`, then
    // `HideBackButton`.
    Button& back =
        kit::iconButton(top, "BackButton", at::midLeft(kit::kGap, Vec2(kit::kTouch)), "arrow_back_ios_new",
                        {&answers, &Room_ShareWindowButtonController::BackButton}, kit::kWhite, kit::Click::Back);
    back.onClick.add({&shooter, &Room_SharePanelController::HideBackButton});
    answers._shotbackbutton = back.object();
    twitter._backbutton = back.object();
    shooter._flash = flash;
    shooter._previewimage = preview;
    shooter._maincamera = mainCamera;
    shooter._backbutton = back.object();

    // In the menu's canvas, which share mode hides.
    auto& entry = menu.add<ShareButton>();
    entry._sharecamera = eye;
    entry._menubutton = menu;
    entry._shareui = shareUi;
    entry._backbutton = back.object();
    entry._maincamera = mainCamera;
    kit::roundButton(menu, "ShareButton", at::topRight({kit::kMargin, kit::kHeaderHeight + kit::kGap}, Vec2(96)),
                     "share", {&entry, &ShareButton::ShareButtonFunction});
}

}  // namespace app
