// The AR camera: picking, moving, turning and animating the mascots, and the shot.

#include "app/frame/state/save_load_manager.h"
#include "app/room/ar_camera/ar_mascot.h"
#include "tests/journeys/camera/camera_journey.h"

namespace app {
namespace {

using support::LooksLike;
using testing::Not;

struct ArCamera : CameraJourney {
    // Where the upright layout's shutter is tapped, and also a point at which the finished photo
    // must show no control.
    static constexpr driver::Point kShutter{375, 1214};

    // Goes from the home menu through the room's menu to the AR camera and closes the tutorial.
    // The camera source is set before the scene opens.
    void openCamera(bool withCamera = true) {
        arriveHome();
        if (withCamera) {
            useCameraFile();
        } else {
            // A path with no file behind it makes the scene run as if there were no camera.
            settings().set("camera.source", (folder() / "no such file.webm").string());
        }
        enter();
        toggleMenu();
        tap("カメラ");
        tap("はい");
        untilScene("ARCamera");
        tap("OK");
        // The tests index `ListChara` straight after this, so the mascots must have finished
        // loading.
        until([] { return mascots()._initendflag; });
        frames(2);
    }

    // Looked up by name at each call, so these helpers work only while the AR scene is open.
    static MascotDataLoad& mascots() { return Object::find("MainController")->get<MascotDataLoad>(); }
    static ObjTouchAction& control() { return Object::find("TouchPanel")->get<ObjTouchAction>(); }
    static Object& mascot(int index) { return *mascots().ListChara.at(index); }
    static ARCameraMascotAnimController& motions(int index) {
        return mascot(index).get<ARCameraMascotAnimController>();
    }
    // Aims 0.3 above the mascot's root, in its own space, so that a touch lands on the body and
    // not at the feet. The point follows the mascot, so it has to be asked for again after a move.
    static driver::Point onScreen(const Object& root) {
        return driver::Point::fromScreen(Camera::main()->worldToScreen(root.toWorld({0, 0.3f, 0})));
    }
    // Freezing a mascot disables its animators. With no animators at all this would be true, so it
    // is the false results that prove the most.
    static bool animating(int index) {
        return std::ranges::all_of(rig::animators(mascot(index)), [](Animator* part) { return part->enabled(); });
    }
    // Tells which motion is selected, not whether it is running: a frozen mascot keeps its
    // parameter.
    static bool plays(int index, std::string_view parameter) {
        return std::ranges::all_of(rig::animators(mascot(index)),
                                   [&](const Animator* part) { return part->getBool(parameter); });
    }
};

TEST_F(ArCamera, PicksMovesAndTurnsTheMascotsAndKeepsTheirAngles) {
    openCamera();
    EXPECT_EQ(mascots()._nowtouchtagname, "drovinka0") << "the one shown is picked";
    EXPECT_FALSE(mascot(1).active());
    EXPECT_FLOAT_EQ(control().Yslider->value(), 180);
    // A quaternion and its negative are the same rotation, hence the absolute value: 1 means no
    // difference.
    EXPECT_NEAR(std::abs(glm::dot(mascot(0).localRotation, Quat(1, 0, 0, 0))), 1, 1e-4f) << "180° thrice is no turn";
    EXPECT_EQ(SaveLoadManager::Instance().Tutorial_h315, 0) << "the tutorial comes once";

    const Vec3 start = mascot(0).position();
    drag(onScreen(mascot(0)), {onScreen(mascot(0)).x + 200, onScreen(mascot(0)).y});
    // 200 pixels move it by 0.5, which is 0.0025 a pixel.
    EXPECT_NEAR(mascot(0).position().x - start.x, -0.5f, 0.02f) << "moving: toward -x, which is to the right here";
    // The fingers go from 100 to 200 pixels apart, and those 100 pixels make a distance of 1.
    app().pinch(onScreen(mascot(0)), 100, 200);
    EXPECT_NEAR(mascot(0).position().z - start.z, 1, 0.02f) << "spreading the fingers brings it nearer";

    tap("いどう");
    EXPECT_EQ(control().transformFlag, ObjTouchAction::ANGLE);
    const Vec3 turning = mascot(0).position();
    drag(onScreen(mascot(0)), {onScreen(mascot(0)).x + 200, onScreen(mascot(0)).y});
    // In this mode a drag shifts x by the same amount with the opposite sign; the mascot's angle
    // is set by the slider below.
    EXPECT_NEAR(mascot(0).position().x - turning.x, 0.5f, 0.02f) << "turning: the other way";
    control().Yslider->setValue(270);
    EXPECT_NEAR(std::abs(glm::dot(mascot(0).localRotation, fromEuler({180, 270, 180}))), 1, 1e-4f);
    // Stores the angle of the picked mascot, 270, which the slider must show again when this
    // mascot is picked once more.
    tap("きおく");

    tap("マスコット");
    tap("@MascotIcons/drovinka1");
    EXPECT_TRUE(mascot(1).active());
    // Only one mascot is left showing, so the tap can't pick the other. The frame lets the change
    // take effect first.
    mascot(0).setActive(false);
    frames(1);
    tap(onScreen(mascot(1)));
    EXPECT_EQ(mascots()._nowtouchtagname, "drovinka1");
    EXPECT_FLOAT_EQ(control().Yslider->value(), 180) << "never turned";
    mascot(0).setActive(true);
    mascot(1).setActive(false);
    frames(1);
    tap(onScreen(mascot(0)));
    EXPECT_FLOAT_EQ(control().Yslider->value(), 270) << "the stored angle";

    // A third of the user's mascots would have no slot.
    mascots()._nowtouchtagname = "drovinka2";
    // A copy, so that it can be compared with the array after the save and the load. Neither may
    // touch a slot for the name "drovinka2", and the slider stays at 30.
    const auto stored = control().drovinkaArray;
    control().Yslider->setValue(30);
    control().SaveDrovinkaRotate();
    control().LoadDrovinkaRotate();
    EXPECT_EQ(control().drovinkaArray, stored);
    EXPECT_FLOAT_EQ(control().Yslider->value(), 30);
}

TEST_F(ArCamera, TheModeButtonsAndTheSlidersShowWholeWithoutACamera) {
    openCamera(false);
    EXPECT_TRUE(sees("カメラが見つかりません"));
    // Counts the lines the caption is laid out in; more than one means that it wrapped inside its
    // button.
    const auto captionLines = [](const char* mode) {
        return Object::find("Bottom")->descendant(mode).child("Button/Text").get<Text>().layout().lines.size();
    };
    EXPECT_EQ(captionLines("MoveButton"), 1u);
    EXPECT_EQ(captionLines("AngleButton"), 1u);

    tap("いどう");
    wait(1);
    EXPECT_EQ(captionLines("AngleButton"), 1u);
    // The notice lies under the sliders, which hide it whole.
    const Rect panel = Object::find("SliderController")->worldRect();
    const auto look = [&] {
        // Rectangles count y upwards from the bottom and pictures count rows down from the top, so
        // the crop starts at the screen's height less the panel's upper edge.
        return app().screenshot().cropped(static_cast<int>(panel.min.x), static_cast<int>(kScreenHeight - panel.max.y),
                                          static_cast<int>(panel.size().x), static_cast<int>(panel.size().y));
    };
    const Picture withNotice = look();
    // Shown for as long as the camera is missing, so shrunk to nothing.
    Object::find("Bottom")->child("NoCamera").localScale = Vec3(0);
    // The shrunken notice has to be drawn once before the second picture is taken.
    frames(1);
    EXPECT_TRUE(withNotice.pixels == look().pixels) << "the notice shows through the sliders";
}

TEST_F(ArCamera, MotionsPlayFreezeAndSwitch) {
    openCamera();
    tap("あるく");
    EXPECT_TRUE(plays(0, "testBool"));
    // The flag is false while the walk plays, so it marks that the next press will freeze the
    // motion instead of starting it.
    EXPECT_FALSE(motions(0)._animationwalkflag);
    tap("あるく");
    EXPECT_FALSE(animating(0)) << "a second press freezes it";
    tap("あるく");
    EXPECT_TRUE(animating(0));
    // The third press resumes the same motion, since freezing did not clear its parameter.
    EXPECT_TRUE(plays(0, "testBool"));
    tap("かしげる");
    tap("かんがえる");
    // Choosing a motion clears the one before it, including the walk that was resumed above.
    EXPECT_FALSE(plays(0, "actTiltHead"));
    EXPECT_TRUE(plays(0, "actThink"));
    EXPECT_FALSE(plays(0, "testBool"));

    mascot(0).setActive(false);
    tap("ジャンプ");
    EXPECT_FALSE(motions(0)._animationthinkflag) << "no mascot shows, so nothing changes";
}

TEST_F(ArCamera, TakesAPhotoWithoutTheControlsAndSharesIt) {
    openCamera();
    tap("てをふる");
    tap(kShutter);
    EXPECT_FALSE(animating(0)) << "the pose holds";
    EXPECT_FALSE(canTap("@Top/BackButton"));
    tap({375, 700});
    untilText("この写真をどうする");
    tap("保存");
    wait(0.5f);
    EXPECT_TRUE(animating(0)) << "closing the pop-up lets them move again";
    EXPECT_TRUE(canTap("@Top/BackButton"));
    EXPECT_TRUE(canTap("@MotionIcons/Walk"));

    const auto saved = albumFiles();
    // Stops the test here if nothing was saved, because `saved[0]` is read next. The size checks
    // below do the same for a file that can't be decoded, which comes back as an empty picture.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_FALSE(temporaryFilesLeft());
    const Picture photo = pictureOf(saved[0]);
    ASSERT_EQ(photo.width, kScreenWidth);
    ASSERT_EQ(photo.height, kScreenHeight);
    for (const driver::Point point : {driver::Point{10, 10}, kShutter, driver::Point{74, 74}, driver::Point{75, 286}}) {
        EXPECT_THAT(at(photo, point), LooksLike(kCameraColor)) << "the camera's picture, and no control";
    }
    EXPECT_THAT(at(photo, onScreen(mascot(0))), Not(LooksLike(kCameraColor))) << "the mascot";

    // Text and not a picture, so if the share left it in place, the comparison would see an empty
    // picture and return -1 instead of 0.
    ASSERT_TRUE(files::write(shareFile(), "an older share"));
    tap(kShutter);
    wait(0.5f);
    tap({375, 700});
    untilText("この写真をどうする");
    // The first photo serves as the clean one. The mascot's pose may differ between the two shots,
    // but only the square around the button is compared.
    const Picture shared = shareAndExpectNoTouchMark("シェア", photo);
    EXPECT_THAT(at(shared, {74, 74}), LooksLike(kCameraColor)) << "the menus wait until the share is done";
    EXPECT_THAT(at(shared, onScreen(mascot(0))), Not(LooksLike(kCameraColor)));
    tap("ひらく");
    expectShared();
    wait(0.5f);
    EXPECT_TRUE(canTap("@Top/BackButton"));

    tap("@Top/BackButton");
    untilScene("Pirel");
}

TEST_F(ArCamera, TheSidewaysLayoutHasItsOwnShutterAndPopUp) {
    openCamera();
    tap("@Bottom/CameraChange");
    EXPECT_FALSE(canTap("@Top/BackButton"));
    const Object& eye = Camera::main()->object();
    EXPECT_FLOAT_EQ(eye.localEuler().z, 270) << "the camera turns with the layout, so the mascot stands upright in it";
    const driver::Point centre = onScreen(mascot(0));
    const Vec3 start = mascot(0).position();
    // The view is turned by a quarter, so an upward drag of 200 pixels gives the same -0.5 in x
    // that a drag to the right gives upright.
    drag(centre, {centre.x, centre.y - 200});
    EXPECT_NEAR(mascot(0).position().x - start.x, -0.5f, 0.02f)
        << "up the screen is to the picture's right, as a drag to the right upright";
    EXPECT_NEAR(mascot(0).position().y, start.y, 0.02f);

    const Object& sideways = *Object::find("YokoUI");
    // Taken from the layout before the shot, since the same two points are looked up in the saved
    // photo afterwards.
    const driver::Point shutter = driver::Point::fromScreen(sideways.child("ShotButton").worldRect().centre());
    const driver::Point menu = driver::Point::fromScreen(sideways.child("MenuButton").worldRect().centre());
    tap(shutter);
    EXPECT_FALSE(animating(0));
    EXPECT_FALSE(canTap("@YokoUI/MenuButton"));
    tap({375, 700});
    untilText("この写真をどうする");
    // Checks the sideways window itself, because the question's text alone would not tell it from
    // the upright pop-up.
    EXPECT_TRUE(sideways.child("PopUpWindow").activeInHierarchy());
    tap("保存");
    wait(0.5f);
    EXPECT_TRUE(animating(0));
    EXPECT_TRUE(canTap("@YokoUI/ShotButton"));

    const auto saved = albumFiles();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_FALSE(temporaryFilesLeft());
    const Picture photo = pictureOf(saved[0]);
    for (const driver::Point point : {shutter, menu}) {
        EXPECT_THAT(at(photo, point), LooksLike(kCameraColor)) << "no control";
    }
    EXPECT_THAT(at(photo, onScreen(mascot(0))), Not(LooksLike(kCameraColor))) << "the mascot";

    // The sideways menu button leads back to the upright layout, which turns the camera back to 0
    // as well.
    tap(menu);
    EXPECT_FLOAT_EQ(eye.localEuler().z, 0);
    EXPECT_TRUE(canTap("@Top/BackButton"));
    EXPECT_FALSE(sees("この写真をどうする")) << "the upright pop-up closed with the sideways one";

    // Turned sideways once more, so that going home starts from that layout.
    tap("@Bottom/CameraChange");
    home();
    EXPECT_EQ(scene(), "TopMenu") << "the way home knows the sideways layout";
}

}  // namespace
}  // namespace app
