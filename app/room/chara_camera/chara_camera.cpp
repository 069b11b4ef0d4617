/*
 * Builds the talent camera's scene and carries a shot from the shutter to its answer. At the start
 * the picked talents' bundles load one after another, and the scene reports ready after the last.
 * The shutter stops the live picture, hides its layout's controls and opens the pop-ups of both
 * layouts. Saving or taking again restarts the picture and brings the controls back here, while
 * sharing hands them to `TwitterScreenShot`.
 */
#include "app/room/chara_camera/chara_camera.h"

#include "app/backend/bundles/asset_bundle_load_manager.h"
#include "app/frame/kit/kit.h"
#include "app/frame/sound/sound_manager.h"
#include "app/profile/pickers/camera_talent_pick.h"
#include "app/room/camera/live_camera.h"
#include "app/room/camera/shot_kit.h"
#include "app/room/share/photo_share.h"
#include "app/tools/screenshot/test_capture.h"
#include "common/stand_picture.h"
#include "engine/assets/resources.h"
#include "engine/ui/events.h"

namespace app {
namespace {

constexpr float kSaveSettle = 0.2f;
constexpr float kPopUpDelay = 0.3f;
/// The stands' groups count in units of ten pixels, so a finger moves a picture a tenth of its way in them.
constexpr float kStandUnit = 10;
// Slots and pitches count in stand units: 30 by 66 covers 300 by 660 pixels, and a pitch of 22
// sets neighbours 220 apart, so that they overlap by 80.
constexpr Vec2 kUprightSlot{30, 66};
constexpr float kUprightPitch = 22;
constexpr Vec2 kSidewaysSlot{24, 53};
constexpr float kSidewaysPitch = 40;
// Already in pixels, unlike the slots, so `addStands` divides it by `kStandUnit`.
constexpr float kFloor = 16;
constexpr float kShutterSize = 140;
constexpr Vec2 kNoticeSize{520, 96};

/// A group over the screen, upright or sideways, that counts in tenths, with three empty slots on its floor.
Object& addStands(Object& parent, std::string name, bool upright, Vec2 size, float pitch) {
    const Vec2 screen = upright ? kScreenSize : Vec2(kScreenHeight, kScreenWidth);
    // The size is divided by the unit and the scale below multiplies it back, so the group still
    // covers the screen while its children count in tens.
    Object& stands = kit::group(parent, std::move(name), at::centre(screen / kStandUnit));
    stands.localScale = {kStandUnit, kStandUnit, 1};
    if (!upright) stands.setLocalEuler({0, 0, 90});
    for (int i = 0; i < 3; ++i) {
        // The middle slot stands at the centre: with a pitch of 22 the offsets are -22, 0 and 22.
        // `InitCharaCamera` finds the slots by child index, so their order matters.
        Image& slot = kit::picture(stands, fmt::format("Chara{}", i),
                                   at::bottomCentre(kFloor / kStandUnit, size).movedBy({(i - 1) * pitch, 0}));
        // With the pivot in the middle of the lower edge, a pinch resizes the picture from the
        // floor and not from its centre.
        slot.object().pivot = {0.5f, 0};
        slot.fit = Image::Fit::Contain;
        // Lets the hit test find the picture, without which `TalentTouchAction` would never claim
        // a touch.
        slot.raycastTarget = true;
        slot.object().add<TalentTouchAction>();
        slot.object().setActive(false);
    }
    return stands;
}

// The parts of one layout that its shutter and pop-up must reach. They are linked only after both
// layouts are built, since each needs the other's pop-up.
struct Controls {
    Ref<Object> menu, shot, change, preview, popup;
};

Controls addControls(Object& frame, CharaCamera& root, const std::vector<Ref<View>>& photo) {
    Controls made;
    Object& menu = kit::group(frame, "MenuButton");
    const Vec2 top(kit::kMargin, kit::kMargin + 10);
    Button& home = kit::roundButton(menu, "HomeButton", at::topLeft(top, Vec2(kit::kTouch)), "home",
                                    {&root, &CharaCamera::MoveSceneTop});
    Button& ar =
        kit::roundButton(menu, "ARButton", at::topLeft(top + Vec2(kit::kTouch + kit::kGap, 0), Vec2(kit::kTouch)),
                         "view_in_ar", {&root, &CharaCamera::MoveSceneRoom});
    kit::button(menu, "PickButton", at::topRight(top, {370, kit::kTouch}), "タレントをえらぶ",
                {&root, &CharaCamera::MoveSceneTalentPick}, kit::Style::Primary, "person_search");
    auto& special = menu.add<dougayoutokubetu>();
    special.Arbutton = ar.object();
    special.homebutton = home.object();
    kit::roundButton(menu, "DougaButton", at::topLeft(top + Vec2(0, kit::kTouch + kit::kGap), Vec2(72)), "videocam",
                     {&special, &dougayoutokubetu::dougaPush});
    made.menu = menu;

    Button& shot = kit::roundButton(frame, "ShotButton", at::bottomCentre(60, Vec2(kShutterSize)), "photo_camera", {},
                                    kit::Style::Primary);
    auto& capture = shot.object().add<TestCapture>();
    capture.ArCam = photo;
    capture.ui = frame.getOrAdd<CanvasGroup>();
    made.shot = shot.object();
    made.change =
        kit::roundButton(frame, "CameraChange", at::bottomRight({70, 86}, Vec2(kit::kTouch)), "screen_rotation")
            .object();
    made.preview = shotKit::preview(frame);

    made.popup = shotKit::popUp<PopUpWindow>(frame).object();
    return made;
}

}  // namespace

void CharaCamera::MoveSceneRoom() {
    logs::debug("BackRoom");
    DispatchEvent(VelmorEvent::ARCAMERA_USAGI);
}

void CharaCamera::MoveSceneTop() {
    logs::debug("MoveSceneTop");
    DispatchEvent(VelmorEvent::TOP_MENU);
}

void CharaCamera::MoveSceneTalentPick() {
    logs::debug("MoveSceneTalentPick");
    DispatchEvent(VelmorEvent::CHARACAMERA_PICK);
}

void InitCharaCamera::start() {
    // The scene opens upright; the sideways stands were hidden when they were built.
    _yokoui->setActive(false);
    _loadcnt = 0;
    for (const common::Talent& talent : common::talents())
        _talentdic.emplace(talent.name, common::standPicture(talent));
    list = *CharaDataController::GetDate();
    // Three slots a layout; the picker never gives more.
    if (list.size() > 3) list.resize(3);
    for (size_t i = 0; i < list.size(); ++i) {
        logs::debug("{}", _talentdic[list[i]]);
        _characters->child(static_cast<int>(i)).setActive(true);
        _charactersyoko->child(static_cast<int>(i)).setActive(true);
    }
    // Without picks no bundle ever arrives, and it is the arrival of the last one that otherwise
    // reports the scene ready.
    if (list.empty()) return _characamera->get<CharaCamera>().SceneReady();
    // Only the first request goes through the routine; `AssetLoadTalent` asks for each later one.
    switchRoutine(_maincol, loadFirst());
}

Routine InitCharaCamera::loadFirst() {
    requestBundle();
    co_await nextFrame();
}

void InitCharaCamera::requestBundle() {
    // The bundle is named by the first six characters of the picture's name; a shorter name is
    // passed on whole.
    const std::string& asset = _talentdic[list[_loadcnt]];
    logs::debug("{}", asset.substr(0, 6));
    AssetBundleLoadManager::Instance().Loading(asset.substr(0, 6), {this, &InitCharaCamera::AssetLoadTalent});
}

// Fills slot `_loadcnt` in both layouts, then moves on. The count names both the pick and the
// slot, which holds only because one request is under way at a time. With two picks it goes from 0
// to 1, which requests the second, and then to 2, which ends the chain. A missing bundle gives an
// empty sprite and the chain still goes on, so one failure cannot keep the scene from becoming
// ready.
void InitCharaCamera::AssetLoadTalent(const std::shared_ptr<Bundle>& bundle) {
    const std::string& asset = _talentdic[list[_loadcnt]];
    const Sprite stand = bundle ? bundle->load<Sprite>(asset).withPivot({0, 0}) : Sprite();
    if (!stand) logs::warn("The stand picture {} is missing", asset);
    for (Object* slots : {_characters.get(), _charactersyoko.get()}) slots->child(_loadcnt).get<Image>().sprite = stand;
    if (bundle) bundle->unload();
    if (++_loadcnt == std::ssize(list)) return _characamera->get<CharaCamera>().SceneReady();
    requestBundle();
}

void TalentTouchAction::update() {
    const auto touches = input::touches();
    for (const Touch& touch : touches) {
        // A touch belongs to the picture on which it began. Its id is kept, so the finger still
        // counts after sliding off.
        if (touch.phase == TouchPhase::Began && events::hitTest(touch.position) == &object()) {
            touching_.push_back(touch.id);
        }
        if (touch.phase == TouchPhase::Ended) std::erase(touching_, touch.id);
    }
    _touchcont = static_cast<int>(touching_.size());
    // Both counts must agree: with one finger here and another elsewhere they are 2 and 1, and the
    // picture neither moves nor changes size.
    if (touches.size() == 1 && _touchcont == 1) {
        // Into the frame of the stands' group, which may lie sideways.
        object().anchoredPosition += inTurnedAxes(touches[0].delta, object().parent()->localEuler().z) / kStandUnit;
    } else if (touches.size() == 2 && _touchcont == 2) {
        pinch(touches[0], touches[1]);
    }
}

void TalentTouchAction::pinch(const Touch& first, const Touch& second) {
    // Taking away each finger's delta gives the distance between them before this frame's
    // movement.
    const float before = glm::length((first.position - first.delta) - (second.position - second.delta));
    const float now = glm::length(first.position - second.position);
    const float change = (before - now) / 100;
    logs::debug("Cat :touch 2");
    logs::debug("Cat :{}", change);
    float scale = object().localScale.x + change;
    // Beyond a limit the scale is set a little inside it: 0.75 becomes 0.81 and 3.2 becomes 2.9.
    // Scales from 0.8 to 3 stay as they are.
    if (scale < kSmallest) scale = kSmallestKept;
    if (scale > kLargest) scale = kLargestKept;
    object().localScale = Vec3(scale);
}

void dougayoutokubetu::dougaPush() {
    logs::debug("動画用特別ボタン押下");
    // `dispflag` tells whether the two buttons are shown. It starts true, so the first press hides
    // them; it is flipped last because both lines read the old value.
    Arbutton->setActive(!dispflag);
    homebutton->setActive(!dispflag);
    dispflag = !dispflag;
}

void PopUpWindow::onEnable() {
    kit::play(kit::Click::Open);
    kit::popIn(object());
}

// The shutter opened the pop-ups of both layouts, so an answer given in one must close the other's
// too.
void PopUpWindow::close() {
    object().setActive(false);
    yoko->setActive(false);
}

void PopUpWindow::OK() {
    // The capture component sits on the shutter button, which `Shot` hid, so the button is shown
    // before the capture is asked for. The live picture and the other controls wait for
    // `afterSaving`.
    _shotbutton->setActive(true);
    _shotbutton->get<TestCapture>().ScreenShot();
    after(kSaveSettle, {this, &PopUpWindow::afterSaving});
}

void PopUpWindow::afterSaving() {
    _previewimage->setActive(false);
    _cameraChange->setActive(true);
    _MenuButton->setActive(true);
    restartLive();
    close();
}

void PopUpWindow::restartLive() { Raw->get<Rawtwo>().PlayWebCam(); }

void PopUpWindow::NG() {
    _previewimage->setActive(false);
    restartLive();
    close();
    _shotbutton->setActive(true);
    _cameraChange->setActive(true);
    _MenuButton->setActive(true);
}

void PopUpWindow::Share() {
    auto& twitter = _twitter->get<TwitterScreenShot>();
    // Both layouts share one sharing component, so it is told on each use which layout's controls
    // it is dealing with.
    twitter._shotbutton = _shotbutton;
    twitter._cameraChange = _cameraChange;
    twitter._MenuButton = _MenuButton;
    twitter._previewimage = _previewimage;
    // Handed over as a callback, since this path does not restart the live picture itself.
    twitter._restored = {this, &PopUpWindow::restartLive};
    close();
    twitter.Share();
}

void CharaCameraShutter::Shot() {
    // `StopWebCam` is not virtual: called on `Rawtwo` it waits for `kStopDelay` and can be called
    // off, while on a `LiveCamera` reference it would stop at once.
    Raw->get<Rawtwo>().StopWebCam();
    SoundManager::Instance().sePlay(resource<Clip>("Sounds/se_shot"));
    for (Object* control : {_shotbutton.get(), _cameraChange.get(), _MenuButton.get()}) control->setActive(false);
    _previewimage->setActive(true);
    _flash->setActive(true);
    _popup->setActive(true);
    _popupyoko->setActive(true);
}

void buildCharaCamera(Object& root) {
    auto& scene = root.add<CharaCamera>();
    root.add<CharaDataController>();
    root.add<CharaCameraMainController>();
    auto& builder = root.add<InitCharaCamera>();
    builder._characamera = root;

    // One above the stands' order, so that the controls lie over the pictures.
    Object& ui = kit::canvas(root, "UI", kit::kOrderPage + 1);
    Object& live = kit::canvas(root, "Camera", kit::kOrderBackdrop);
    auto& raw = buildLiveCamera<Rawtwo>(live);
    Object& standCanvas = kit::canvas(root, "Stands", kit::kOrderPage);
    Object& upright = addStands(standCanvas, "Characters", true, kUprightSlot, kUprightPitch);
    Object& lying = addStands(standCanvas, "CharactersYoko", false, kSidewaysSlot, kSidewaysPitch);
    lying.setActive(false);
    builder._characters = upright;
    builder._charactersyoko = lying;

    Object& flashCanvas = kit::canvas(root, "Flash", kit::kOrderPanel);
    Object& flash = kit::panel(flashCanvas, "Flash", at::fill(), kit::kWhite, 0);
    flash.add<ShotFlash>();
    flash.setActive(false);

    // What a photo consists of: the live picture and the stands. The canvas with the controls is
    // not among them.
    const std::vector<Ref<View>> photo{Ref<View>(live.get<Canvas>()), Ref<View>(standCanvas.get<Canvas>())};
    Object& tate = kit::group(ui, "TateUI");
    Object& yoko = shotKit::sideways(ui, "YokoUI");
    builder._yokoui = yoko;
    const Controls layouts[] = {addControls(tate, scene, photo), addControls(yoko, scene, photo)};

    auto& twitter = root.add<TwitterScreenShot>();
    auto& layout = root.add<shotKit::LayoutSwitch>();
    // Controls and stands switch together. `ChangeLayout` reads the present state from the first
    // entry, `tate`.
    layout._upright = {tate, upright};
    layout._sideways = {yoko, lying};
    for (int i = 0; i < 2; ++i) {
        const Controls& mine = layouts[i];
        addNoCameraNotice(raw, *mine.menu, at::topCentre(250, kNoticeSize));
        // There are two layouts, so `1 - i` is the other one: 0 takes 1, and 1 takes 0.
        const Controls& other = layouts[1 - i];
        auto& window = mine.popup->get<PopUpWindow>();
        window._shotbutton = mine.shot;
        window._cameraChange = mine.change;
        window._MenuButton = mine.menu;
        window._previewimage = mine.preview;
        window.Raw = raw.object();
        window.yoko = other.popup;
        window._twitter = root;

        auto& shutter = mine.shot->add<CharaCameraShutter>();
        shutter.Raw = raw.object();
        shutter._shotbutton = mine.shot;
        shutter._cameraChange = mine.change;
        shutter._MenuButton = mine.menu;
        shutter._previewimage = mine.preview;
        shutter._flash = flash;
        shutter._popup = mine.popup;
        shutter._popupyoko = other.popup;
        mine.shot->get<Button>().onClick.add({&shutter, &CharaCameraShutter::Shot});
        mine.change->get<Button>().onClick.add({&layout, &shotKit::LayoutSwitch::ChangeLayout});
    }
    twitter._preview = layouts[0].preview;
}

}  // namespace app
