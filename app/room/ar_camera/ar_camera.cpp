#include "app/room/ar_camera/ar_camera.h"

#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/kit/kit.h"
#include "app/frame/state/save_load_manager.h"
#include "app/room/ar_camera/ar_mascot.h"
#include "app/room/camera/live_camera.h"
#include "app/room/camera/shot_kit.h"
#include "app/room/share/photo_share.h"
#include "app/tools/screenshot/test_capture.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace app {
namespace {

constexpr float kSaveSettle = 0.2f;
/// Level with a mascot's middle, a little above, looking back along z at where they start.
constexpr Vec3 kEye{0, 3, 27};
constexpr float kFieldOfView = 50;
constexpr float kTilt = 4;
constexpr float kShutterSize = 140;
constexpr float kSliderPanelHeight = 260;
/// Room for the longer caption, "かいてん", on one line beside its icon.
constexpr Vec2 kModeButtonSize{236, kit::kTouch};
constexpr float kRowTop = 236;
constexpr float kIconRowHeight = 150;
constexpr float kMascotCell = 140;

struct Motion {
    const char* name;
    const char* caption;
    const char* symbol;
    void (ARCameraMotionButton::*play)();
};

constexpr Motion kMotions[] = {
    {"Idle", "きほん", "sentiment_satisfied", &ARCameraMotionButton::AnimationIdle},
    {"Walk", "あるく", "directions_walk", &ARCameraMotionButton::AnimationWalk},
    {"Bye", "かしげる", "psychology_alt", &ARCameraMotionButton::AnimationBye},
    {"WaveHand", "てをふる", "waving_hand", &ARCameraMotionButton::AnimationWaveHand},
    {"Think", "かんがえる", "psychology", &ARCameraMotionButton::AnimationThink},
    {"SonobaJump", "ジャンプ", "sports_gymnastics", &ARCameraMotionButton::AnimationSonobaJump},
};

/// A round button with its caption below it, which takes taps too, in a row that spaces them evenly.
Button& captioned(Object& row, std::string name, int index, int count, const std::string& caption,
                  std::string_view symbol) {
    const float pitch = row.size().x / count;
    Button& button = kit::roundButton(
        row, std::move(name), at::topLeft({(index + 0.5f) * pitch - kit::kTouch / 2, 6}, Vec2(kit::kTouch)), symbol);
    Text& label = kit::label(button.object(), "Caption", at::bottom(-46, 40), caption,
                             kit::kSmall.in(kit::kWhite).bold().onPicture());
    label.object().sizeDelta.x = pitch - 4 - kit::kTouch;
    label.raycastTarget = true;
    return button;
}

/// Fills the row of mascot buttons once the mascots are dressed: one for each, in their order.
class ARCameraMascotRow : public Component {
public:
    Ref<Object> _maincontroller;

private:
    void update() override {
        const auto& mascots = _maincontroller->get<MascotDataLoad>();
        if (!mascots._initendflag) return;
        const int count = static_cast<int>(mascots.ListChara.size());
        for (int index = 0; index < count; ++index) {
            Object& cell =
                kit::group(object(), rig::tagOf(index),
                           at::left((object().size().x - count * kMascotCell) / 2 + index * kMascotCell, kMascotCell));
            Object& button = kit::card(cell, "Button", at::topCentre(6, Vec2(kit::kTouch)), kit::kWhite, kit::kPill);
            kit::picture(button, "Icon", at::fill(4), mascotIcon(mascots.characters.charas[index])).cornerRadius =
                kit::kTouch / 2;
            auto& toggle = cell.add<ARCameraMascotButton>();
            toggle._maincontroller = _maincontroller;
            kit::addButton(cell, {&toggle, &ARCameraMascotButton::MascotButtonFunction});
            kit::label(cell, "Caption", at::bottom(0, 40), "表示", kit::kSmall.in(kit::kWhite).bold().onPicture());
        }
        setEnabled(false);
    }
};

/// Keeps each mascot button's caption in step with whether its mascot shows.
class ARCameraMascotShown : public Component {
public:
    Ref<Object> _maincontroller;

private:
    void lateUpdate() override {
        const auto& mascots = _maincontroller->get<MascotDataLoad>().ListChara;
        for (int index = 0; index < std::ssize(mascots); ++index) {
            if (const Ref<Object> cell = object().findChild(rig::tagOf(index))) {
                cell->child("Caption").get<Text>().text = mascots[index]->active() ? "表示中" : "かくれ中";
            }
        }
    }
};

/// Turns the camera with the sideways layout, so that the mascots stand upright in it.
class RollWithLayout : public Component {
public:
    Ref<Object> _yokoui;

private:
    void lateUpdate() override { object().setLocalEuler({0, 180, _yokoui->active() ? -90.f : 0.f}); }
};

/// Lights the tab that is on, which cannot be tapped.
class TabLook : public Component {
    void lateUpdate() override {
        const bool on = !object().get<Button>().interactable;
        if (on == lit_) return;
        lit_ = on;
        kit::setShade(object().get<Image>(), on ? kit::kAccentShade : Gradient(kit::kWhite));
        kit::setColor(object().child("Text").get<Text>(), on ? kit::kWhite : kit::kInk);
        kit::setColor(object().child("Icon").get<Text>(), on ? kit::kWhite : kit::kAccentDeep);
    }

    bool lit_ = false;
};

Slider& angleSlider(Object& panel, std::string name, int row, std::string caption, void (ObjTouchAction::*moved)(),
                    ObjTouchAction& control) {
    const float top = 34 + row * 74;
    kit::label(panel, name + "Caption", at::topLeft({36, top}, {70, 56}), std::move(caption), kit::kHeading.left());
    Slider& slider = kit::slider(panel, std::move(name), at::top(top, 56, 110, 250),
                                 {&control, [&control, moved](float) { (control.*moved)(); }});
    slider.minValue = 0;
    slider.maxValue = 360;
    slider.setValue(ObjTouchAction::kUnturned.x);
    return slider;
}

/// Hidden; over a shot, it takes the touch that leads on to the pop-up.
Object& tapToGoOn(Object& layout, std::string name) {
    Object& panel = kit::group(layout, std::move(name));
    panel.add<TouchArea>();
    kit::chip(panel, "Hint", at::bottomCentre(90, {360, 64}), "タップしてつづける");
    panel.setActive(false);
    return panel;
}

/// The still of the shot goes onto `still`, and the controls are `controls`.
TestCapture& addCapture(Object& shutter, const std::vector<Ref<View>>& photo, Object& still, Object& controls) {
    auto& capture = shutter.add<TestCapture>();
    capture.ArCam = photo;
    capture.obj = still;
    capture.shotsound = resource<Clip>("Sounds/se_shot");
    capture.ui = controls.getOrAdd<CanvasGroup>();
    return capture;
}

/// What either shutter does besides clearing its controls away: the pose holds, the still is taken and the frame
/// round it shows.
void wireShutter(Button& shutter, MascotDataLoad& mascots, TestCapture& capture, Callback<> clear, Object& frame) {
    shutter.onClick.add({&mascots, [&mascots] { stopMascotAnimation(mascots); }});
    shutter.onClick.add({&capture, &TestCapture::PreveiwShot});
    shutter.onClick.add(std::move(clear));
    shutter.onClick.add({&frame, [&frame] { frame.setActive(true); }});
}

}  // namespace

void ARCamera::start() {
    DispatchEvent(VelmorEvent::SCENE_READY);
    PopUpManager::Instance().PopUpTutorialOnce("H315", SaveLoadManager::Instance().Tutorial_h315);
}

void ARCameraShotController::shot() {
    _flashobj->setActive(true);
    _previewpanel->setActive(true);
    for (Object* hidden :
         {_shotbutton.get(), _slidercontroller.get(), _camerachange.get(), _mainmenuBack.get(), _mainmenuMotion.get(),
          _mainmenuMascot.get(), _mainmenuMascotIcon.get(), _mainmenuMotionIcon.get()}) {
        hidden->setActive(false);
    }
}

void ARcameraShotButton::Flash() {
    _flash_obj->setActive(true);
    for (const Ref<Object>& hidden : {_tate_CameraChange, _tate_shot, _tate_menubutton}) hidden->setActive(false);
    _touchPanel->setActive(true);
}

void PanelTouch::update() {
    if (!input::pointerDown()) return;
    _popUpwindow->setActive(true);
    _popUpwindowyoko->setActive(true);
    _touchPanel->setActive(false);
}

void ARCameraPreviewPanel::update() {
    if (input::pointerDown()) _popUpwindow->setActive(true);
}

void ARCameraPopUpwindow::onEnable() {
    kit::play(kit::Click::Open);
    kit::popIn(object());
    if (_previewpanel) _previewpanel->setActive(false);
}

void ARCameraPopUpwindow::onDisable() {
    if (_twin) _twin->setActive(false);
    if (!sharing_) restore();
}

void ARCameraPopUpwindow::restore() {
    sharing_ = false;
    startMascotAnimation(_maincontroller->get<MascotDataLoad>());
    // The sideways layout has no sliders, tabs or icon rows.
    for (const Ref<Object>& shown : {sliders, _mainmenuMotion, _mainmenuBack, _mainmenuMascot}) {
        if (shown) shown->setActive(true);
    }
    const auto showRow = [](const Ref<Object>& row, const Ref<Object>& tab) {
        if (row) row->setActive(tab->get<ARCameraMenuTab>()._PushFlag);
    };
    showRow(_mainmenuMascotIcon, _mainmenuMascot);
    showRow(_mainmenuMotionIcon, _mainmenuMotion);
}

void ARCameraPopUpwindow::OK() {
    _shotbutton->setActive(true);
    _shotbutton->get<TestCapture>().ScreenShot();
    after(kSaveSettle, {this, &ARCameraPopUpwindow::afterSaving});
}

void ARCameraPopUpwindow::afterSaving() {
    _previewimage->setActive(false);
    _cameraChange->setActive(true);
    object().setActive(false);
    Raw->setActive(false);
}

void ARCameraPopUpwindow::NG() {
    object().setActive(false);
    _shotbutton->setActive(true);
    _cameraChange->setActive(true);
    _previewimage->setActive(false);
    Raw->setActive(false);
}

void ARCameraPopUpwindow::Share() {
    auto& twitter = _twitter->get<TwitterScreenShot>();
    twitter._shotbutton = _shotbutton;
    twitter._cameraChange = _cameraChange;
    twitter._previewimage = _previewimage;
    // The menus would be in the picture.
    sharing_ = true;
    twitter._restored = {this, &ARCameraPopUpwindow::restore};
    object().setActive(false);
    Raw->setActive(false);
    twitter.Share();
}

namespace {

/// The eye that the mascots are seen through, over the live picture.
Camera& addEye(Object& root) {
    Object& eye = root.addChild("ARCam");
    eye.tag = Camera::kMainTag;
    eye.setPosition(kEye);
    eye.setLocalEuler({0, 180, 0});
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.tilt = kTilt;
    camera.background.reset();
    camera.order = kit::kOrderBackdrop + 1;
    return camera;
}

/// Behind the controls: the panel whose drags and pinches move the mascots, switched on once they are dressed.
ObjTouchAction& addTouchPanel(Object& root) {
    Object& touchCanvas = kit::canvas(root, "TouchCanvas", kit::kOrderPage);
    Object& touchPanel = kit::group(touchCanvas, "TouchPanel");
    touchPanel.add<TouchArea>();
    auto& control = touchPanel.add<ObjTouchAction>();
    control.setEnabled(false);
    return control;
}

/// "MainController", which dresses the mascots and then hands them to the touch panel.
MascotDataLoad& addMascots(Object& root, ObjTouchAction& control) {
    Object& main = root.addChild("MainController");
    auto& mascots = main.add<MascotDataLoad>();
    mascots._resouce = kArMascotTemplate;
    auto& init = main.add<ARCameraInit>();
    init._touchPanel = control.object();
    init.setEnabled(false);
    control._maincontroller = main;
    return mascots;
}

/// The upright layout's way back and its two tabs, each with its row of buttons; a shot clears them away.
struct Menus {
    Ref<Object> back, talentCamera, motionTab, mascotTab, motionRow, mascotRow;
};

/// A tab that shows its own row and hides the other's.
void addTab(Button& button, Button& other, Object& hide, Object& show, bool pushed) {
    auto& tab = button.object().add<ARCameraMenuTab>();
    tab._hideIcons = hide;
    tab._dispIcons = show;
    tab._otherButton = other.object();
    tab._PushFlag = pushed;
    button.onClick.add({&tab, &ARCameraMenuTab::MenuTabFunction});
    button.onClick.add({&tab, &ARCameraMenuTab::MascotButton});
    button.disabledTint = Color::white();
    button.object().add<TabLook>();
}

Menus addMenus(Object& ui, ARCamera& scene, Object& main) {
    Object& top = kit::group(ui, "Top", at::top(kit::kMargin, kit::kTouch, kit::kMargin));
    Button& back = kit::roundButton(top, "BackButton", at::midLeft(0, Vec2(kit::kTouch)), "arrow_back_ios_new",
                                    {&scene, &ARCamera::BackRoomButton});
    Button& talentCamera = kit::button(top, "CharaCameraButton", at::midRight(0, {320, kit::kTouch}), "タレントカメラ",
                                       {&scene, &ARCamera::MoveCharaCamera}, kit::Style::Primary, "switch_camera");

    Object& tabs = kit::group(ui, "Tabs", at::top(kit::kMargin + kit::kTouch + kit::kGap, 72, kit::kMargin));
    Button& motionTab =
        kit::button(tabs, "MotionTab", at::left(0, 330), "モーション", {}, kit::Style::Secondary, "directions_run");
    Button& mascotTab =
        kit::button(tabs, "MascotTab", at::right(0, 330), "マスコット", {}, kit::Style::Secondary, "pets");
    Object& motionRow = kit::group(ui, "MotionIcons", at::top(kRowTop, kIconRowHeight, kit::kMargin / 2));
    Object& mascotRow = kit::group(ui, "MascotIcons", at::top(kRowTop, kIconRowHeight, kit::kMargin / 2));
    mascotRow.add<ARCameraMascotRow>()._maincontroller = main;
    mascotRow.add<ARCameraMascotShown>()._maincontroller = main;
    mascotRow.setActive(false);
    for (int index = 0; index < std::ssize(kMotions); ++index) {
        const Motion& motion = kMotions[index];
        Button& button = captioned(motionRow, motion.name, index, std::ssize(kMotions), motion.caption, motion.symbol);
        auto& player = button.object().add<ARCameraMotionButton>();
        player._maincontroller = main;
        button.onClick.add({&player, motion.play});
    }
    addTab(motionTab, mascotTab, mascotRow, motionRow, true);
    addTab(mascotTab, motionTab, motionRow, mascotRow, false);
    return {back.object(), talentCamera.object(), motionTab.object(), mascotTab.object(), motionRow, mascotRow};
}

/// A group that the touch modes show and hide; one that starts hidden is clear and lets taps through.
Object& modeGroup(Object& object, bool shown) {
    auto& group = object.add<CanvasGroup>();
    if (!shown) {
        group.alpha = 0;
        group.interactable = group.blocksRaycasts = false;
    }
    return object;
}

/// The upright layout's foot: the shutter's row with the button of the touch mode, and the sliders above it, which
/// show in the shutter's place while the mascot is turned.
struct Posing {
    Ref<Object> bottom, sliders;
    Ref<Button> shutter;
};

Posing addPosing(Object& ui, ObjTouchAction& control, LiveCamera& raw) {
    Object& bottom = kit::group(ui, "Bottom", at::bottom(50, kShutterSize, kit::kMargin));
    // Gone with the shutter's row, and hidden under the sliders, which are opaque for it, while they show.
    addNoCameraNotice(raw, bottom, at::bottomCentre(kShutterSize + 2 * kit::kGap + 30, {520, 96}));
    Object& shotGroup = modeGroup(kit::group(bottom, "ShotGroup"), true);
    Button& shutter = kit::roundButton(shotGroup, "ShotButton", at::centre(Vec2(kShutterSize)), "photo_camera", {},
                                       kit::Style::Primary);
    Object& moveButton = modeGroup(kit::group(bottom, "MoveButton", at::midLeft(0, kModeButtonSize)), true);
    Object& angleButton = modeGroup(kit::group(bottom, "AngleButton", at::midLeft(0, kModeButtonSize)), false);
    kit::button(moveButton, "Button", at::fill(), "いどう", {&control, &ObjTouchAction::setTransFormFlag2},
                kit::Style::Secondary, "open_with");
    kit::button(angleButton, "Button", at::fill(), "かいてん", {&control, &ObjTouchAction::setTransFormFlag2},
                kit::Style::Secondary, "3d_rotation");

    Object& sliders = modeGroup(
        kit::card(ui, "SliderController", at::bottom(50 + kShutterSize + kit::kGap, kSliderPanelHeight, kit::kMargin),
                  kit::kWhite, kit::kDialogRadius),
        false);
    control.Xslider = angleSlider(sliders, "Xslider", 0, "X", &ObjTouchAction::MoveXslider, control);
    control.Yslider = angleSlider(sliders, "Yslider", 1, "Y", &ObjTouchAction::MoveYslider, control);
    control.Zslider = angleSlider(sliders, "Zslider", 2, "Z", &ObjTouchAction::MoveZslider, control);
    kit::button(sliders, "SaveRotate", at::midRight(30, {196, kit::kTouch}), "きおく",
                {&control, &ObjTouchAction::SaveDrovinkaRotate}, kit::Style::Secondary, "bookmark");
    control.moveButton = moveButton;
    control.angleButton = angleButton;
    control.sliderController = sliders;
    control.shotButton = shotGroup;
    return {bottom, sliders, shutter};
}

Object& addFlash(Object& root) {
    Object& flashCanvas = kit::canvas(root, "Flash", kit::kOrderPanel);
    Object& flash = kit::panel(flashCanvas, "Flash", at::fill(), kit::kWhite, 0);
    flash.add<ShotFlash>();
    flash.setActive(false);
    return flash;
}

/// What the shots of both layouts share: the views that make the photo, its still, the flash and the mascots whose
/// pose a shot holds.
struct Shooting {
    std::vector<Ref<View>> photo;
    Ref<Object> still, flash;
    Ref<MascotDataLoad> mascots;
};

/// A layout's part in a shot: what its pop-up brings back, the pop-up, and the hidden panel whose touch opens it.
struct ShotLayout {
    Ref<Object> shutter, cameraChange, preview, menuBack, goOn;
    Ref<ARCameraPopUpwindow> popUp;
};

/// The upright shot clears away the shutter's row, the sliders and the menus, which its pop-up brings back.
ShotLayout addUprightShot(Object& ui, const Posing& posing, const Menus& menus, const Shooting& shooting) {
    Object& preview = shotKit::preview(ui);
    Object& goOn = tapToGoOn(ui, "PreviewPanel");
    auto& popUp = shotKit::popUp<ARCameraPopUpwindow>(ui);

    // The shutter's row, with the mode buttons, is what a shot takes away.
    Object& bottom = *posing.bottom;
    auto& capture = addCapture(bottom, shooting.photo, *shooting.still, ui);
    auto& shooter = bottom.add<ARCameraShotController>();
    shooter._flashobj = shooting.flash;
    shooter._shotbutton = bottom;
    shooter._slidercontroller = posing.sliders;
    shooter._camerachange = menus.talentCamera;
    shooter._previewpanel = goOn;
    shooter._mainmenuBack = menus.back;
    shooter._mainmenuMotion = menus.motionTab;
    shooter._mainmenuMascot = menus.mascotTab;
    shooter._mainmenuMascotIcon = menus.mascotRow;
    shooter._mainmenuMotionIcon = menus.motionRow;
    wireShutter(*posing.shutter, *shooting.mascots, capture, {&shooter, &ARCameraShotController::shot}, preview);

    popUp.sliders = posing.sliders;
    popUp._mainmenuMotion = menus.motionTab;
    popUp._mainmenuMascot = menus.mascotTab;
    popUp._mainmenuMascotIcon = menus.mascotRow;
    popUp._mainmenuMotionIcon = menus.motionRow;
    popUp._previewpanel = goOn;
    return {.shutter = bottom,
            .cameraChange = menus.talentCamera,
            .preview = preview,
            .menuBack = menus.back,
            .goOn = goOn,
            .popUp = popUp};
}

/// The switch between the layouts, which also turns the eye so that the mascots stand upright in either.
shotKit::LayoutSwitch& addLayoutSwitch(Object& root, Object& ui, Object& yoko, Camera& eye, Object& bottom) {
    auto& layout = root.add<shotKit::LayoutSwitch>();
    layout._upright = {ui};
    layout._sideways = {yoko};
    eye.object().add<RollWithLayout>()._yokoui = yoko;
    kit::roundButton(bottom, "CameraChange", at::midRight(0, Vec2(kit::kTouch)), "screen_rotation",
                     {&layout, &shotKit::LayoutSwitch::ChangeLayout});
    return layout;
}

/// The sideways layout has only a menu button, the way to the talent camera and a shutter, which its shot clears away.
ShotLayout addSidewaysShot(Object& yoko, shotKit::LayoutSwitch& layout, ARCamera& scene, LiveCamera& raw,
                           const Shooting& shooting) {
    Object& menuButton =
        kit::button(yoko, "MenuButton", at::topLeft(Vec2(kit::kMargin), {240, kit::kTouch}), "メニュー",
                    {&layout, &shotKit::LayoutSwitch::ChangeLayout}, kit::Style::Secondary, "screen_rotation")
            .object();
    Object& talentCamera =
        kit::button(yoko, "CharaCameraButton", at::topRight(Vec2(kit::kMargin), {320, kit::kTouch}), "タレントカメラ",
                    {&scene, &ARCamera::MoveCharaCamera}, kit::Style::Primary, "switch_camera")
            .object();
    Button& shutter = kit::roundButton(yoko, "ShotButton", at::bottomCentre(50, Vec2(kShutterSize)), "photo_camera", {},
                                       kit::Style::Primary);
    addNoCameraNotice(raw, menuButton, at::topLeft({0, kit::kTouch + kit::kGap}, {520, 96}));
    auto& capture = addCapture(shutter.object(), shooting.photo, *shooting.still, yoko);
    Object& preview = shotKit::preview(yoko);
    Object& goOn = tapToGoOn(yoko, "TouchPanel");
    auto& popUp = shotKit::popUp<ARCameraPopUpwindow>(yoko);

    auto& flasher = shutter.object().add<ARcameraShotButton>();
    flasher._flash_obj = shooting.flash;
    flasher._tate_CameraChange = talentCamera;
    flasher._tate_shot = shutter.object();
    flasher._tate_menubutton = menuButton;
    flasher._touchPanel = goOn;
    wireShutter(shutter, *shooting.mascots, capture, {&flasher, &ARcameraShotButton::Flash}, preview);
    return {.shutter = shutter.object(),
            .cameraChange = talentCamera,
            .preview = preview,
            .menuBack = menuButton,
            .goOn = goOn,
            .popUp = popUp};
}

/// The twin pop-ups, the upright one first. After an upright shot a touch opens its own; after a sideways one it
/// opens both, so that the one that shows is that of the layout on show, whichever it is by then. Each closes the
/// other with itself, so that the other cannot show up later.
void linkPopUps(const ShotLayout (&layouts)[2], const Shooting& shooting, Object& root) {
    for (int i = 0; i < 2; ++i) {
        const ShotLayout& mine = layouts[i];
        ARCameraPopUpwindow& popUp = *mine.popUp;
        popUp.Raw = shooting.still;
        popUp._shotbutton = mine.shutter;
        popUp._cameraChange = mine.cameraChange;
        popUp._previewimage = mine.preview;
        popUp._twitter = root;
        popUp._maincontroller = shooting.mascots->object();
        popUp._mainmenuBack = mine.menuBack;
        popUp._twin = layouts[1 - i].popUp->object();
    }
    const ShotLayout &upright = layouts[0], &sideways = layouts[1];
    upright.goOn->add<ARCameraPreviewPanel>()._popUpwindow = upright.popUp->object();
    auto& both = sideways.goOn->add<PanelTouch>();
    both._popUpwindow = upright.popUp->object();
    both._popUpwindowyoko = sideways.popUp->object();
    both._touchPanel = sideways.goOn;
}

}  // namespace

void buildARCamera(Object& root) {
    auto& scene = root.add<ARCamera>();
    Object& live = kit::canvas(root, "Camera", kit::kOrderBackdrop);
    Camera& eye = addEye(root);
    ObjTouchAction& control = addTouchPanel(root);
    Object& canvas = kit::canvas(root, "UI", kit::kOrderPage + 1);
    Object& ui = kit::group(canvas, "TateUI");
    auto& raw = buildLiveCamera<Raw>(live);
    MascotDataLoad& mascots = addMascots(root, control);
    // The still of a shot, over the live picture and the mascots and below the controls.
    Object& stillCanvas = kit::canvas(root, "Still", kit::kOrderPage - 1);
    Object& still = kit::picture(stillCanvas, "Raw", at::fill()).object();
    still.setActive(false);

    const Menus menus = addMenus(ui, scene, mascots.object());
    const Posing posing = addPosing(ui, control, raw);

    const Shooting shooting{
        .photo = {Ref<View>(live.get<Canvas>()), Ref<View>(eye), Ref<View>(stillCanvas.get<Canvas>())},
        .still = still,
        .flash = addFlash(root),
        .mascots = mascots};
    const ShotLayout upright = addUprightShot(ui, posing, menus, shooting);
    root.add<TwitterScreenShot>();
    Object& yoko = shotKit::sideways(canvas, "YokoUI");
    yoko.setActive(false);
    shotKit::LayoutSwitch& layout = addLayoutSwitch(root, ui, yoko, eye, *posing.bottom);
    linkPopUps({upright, addSidewaysShot(yoko, layout, scene, raw, shooting)}, shooting, root);
}

}  // namespace app
