// The talent camera and its picker, over a picture file in place of the camera.

#include "app/frame/state/status_keeper.h"
#include "app/profile/pickers/camera_talent_pick.h"
#include "app/profile/roster/talent_data_conveter.h"
#include "app/room/camera/live_camera.h"
#include "app/room/chara_camera/chara_camera.h"
#include "common/stand_picture.h"
#include "tests/journeys/camera/camera_journey.h"

namespace app {
namespace {

using support::LooksLike;
using testing::Not;

// Every test here enters through the camera scene: the first four call openCamera, and the last
// goes there by hand because it needs a missing source. openPicker works only from that scene,
// since it taps a label there. Tests then read the scene's objects directly, so each tap that
// changes scene is followed by untilScene before anything is looked up.
struct TalentCamera : CameraJourney {
    /// The first unit's panel is open; its icons are in rows of four.
    static constexpr driver::Point kIcons[] = {{135, 280}, {295, 280}, {455, 280}, {615, 280}};
    // Used both to tap and to sample the saved photo, so that camera colour at this point shows
    // the button was left out.
    static constexpr driver::Point kShutter{375, 1204};

    // The camera file is set before the icon is tapped, so the setting is in place when the scene
    // opens.
    void openCamera() {
        launch("TopMenu");
        home();
        useCameraFile();
        tap("@Icons/camera");
        untilScene("CharaCamera");
    }

    void openPicker() {
        tap("タレントをえらぶ");
        untilScene("CameraTalentPick");
    }

    // The board holds other buttons too, such as the unit bars, so icons are told apart by the
    // name of their prefab's copies.
    static std::vector<Object*> icons() {
        std::vector<Object*> found;
        for (Button* button : Object::find("UI/UiBoard")->allInChildren<Button>()) {
            if (button->object().name == "TalentIcon(Clone)") found.push_back(&button->object());
        }
        return found;
    }

    // Counts the icons that accept a tap, not the picked ones. The two agree only at the limit,
    // where nothing but the three picks stays interactable.
    static int clickable() {
        return static_cast<int>(
            std::ranges::count_if(icons(), [](const Object* icon) { return icon->get<Button>().interactable; }));
    }

    static Object& slot(int index) { return Object::find("Characters")->child(index); }
};

TEST_F(TalentCamera, ThreePicksDisableTheRestAndAreKeptForTheNextVisit) {
    openCamera();
    EXPECT_FALSE(slot(0).active()) << "no picks, no pictures";
    openPicker();
    // Kept as the baseline for the moment when a pick is taken back and the limit no longer holds.
    const int all = clickable();
    EXPECT_EQ(all, 83);
    for (int i = 0; i < 3; ++i) tap(kIcons[i]);
    EXPECT_EQ(clickable(), 3);
    EXPECT_TRUE(sees("3 / 3"));
    // Tapping a picked icon again takes it back: three picks become two, and all 83 icons accept
    // taps again.
    tap(kIcons[2]);
    EXPECT_EQ(clickable(), all) << "unpicking one frees the rest";
    EXPECT_EQ(CameraTalentPickButton::Get_buttonClickNum(), 2);
    // The freed place goes to the fourth icon, so the picks handed to the camera are icons 0, 1
    // and 3.
    tap(kIcons[3]);
    tap("けってい");
    untilScene("CharaCamera");

    // Copied by value, because the picker opens again before the final comparison with its list.
    const std::vector<std::string> picks = *CharaDataController::GetDate();
    ASSERT_EQ(picks.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(slot(i).active());
        // The picks are kept as talent names, while the catalogue is searched by code, so each
        // name is converted before its standing picture can be looked up.
        const std::string code = TalentDataConveter::TalentNameToDataNameConvert(picks[i], "");
        EXPECT_EQ(slot(i).get<Image>().sprite.name(), common::standPicture(*common::talentByCode(code)));
    }

    openPicker();
    EXPECT_EQ(clickable(), 3) << "the earlier picks hold";
    const auto grey = std::ranges::count_if(
        icons(), [](const Object* icon) { return icon->get<Image>().color == CameraTalentPickButton::kRestored; });
    EXPECT_EQ(grey, 3);
    EXPECT_EQ(*Object::find("MainController")->get<TalentPickMainController>().TalentPickList, picks);
}

TEST_F(TalentCamera, PickerScrollsAnOpenedUnitIntoViewAndItsFootOnlyShowsThePicks) {
    openCamera();
    openPicker();
    Object& unit = *Object::find("Wendrigo");
    // World y grows upwards, so min.y is the lower edge of the visible part of the list.
    const float viewBottom = Object::find("UI/UiBoard")->parent()->worldRect().min.y;
    ASSERT_LT(unit.child("Bar").worldRect().max.y, kScreenHeight);
    tap("ウェンドリゴ");
    // The last child stands for the lowest row. The reference is used again after the unit is
    // closed and reopened.
    const Object& last = unit.child(unit.childCount() - 1);
    ASSERT_EQ(last.name, "TalentIcon(Clone)");
    EXPECT_GE(last.worldRect().min.y, viewBottom) << "its last row shows above the foot";
    // The first tap closes the unit and the second opens it again.
    tap("ウェンドリゴ");
    tap("ウェンドリゴ");
    EXPECT_GE(last.worldRect().min.y, viewBottom) << "a second opening does not scroll it away";

    const std::string mascot = StatusKeeper::MascotId;
    tap(driver::Point::fromScreen(last.worldRect().centre()));
    Object& pick = *Object::find("Picks/Pick0");
    ASSERT_TRUE(pick.active());
    tap(driver::Point::fromScreen(pick.worldRect().centre()));
    // Gives a dialog time to appear, without which its absence would prove nothing.
    frames(30);
    EXPECT_FALSE(sees("を推しメンに設定しました")) << "a pick in the foot asks nothing";
    EXPECT_FALSE(pick.tryGet<CameraTalentPick_ButtonFunction>());
    EXPECT_EQ(StatusKeeper::MascotId, mascot);
    EXPECT_EQ(CameraTalentPickButton::Get_buttonClickNum(), 1) << "nor does it take the pick back";
    EXPECT_EQ(scene(), "CameraTalentPick");
}

TEST_F(TalentCamera, MovesAndSizesAPictureAndSavesTheShotWithoutTheControls) {
    *CharaDataController::TalentPickList = {std::string(common::talentByCode("0101")->name)};
    openCamera();
    Object& stand = slot(0);
    // A copy of the position, whereas stand refers to the live object that the drag moves.
    const Vec2 start = stand.anchoredPosition;
    drag({200, 900}, {300, 900});
    EXPECT_NEAR(stand.anchoredPosition.x - start.x, 10, 0.5f) << "a tenth, in units of ten pixels";
    // Worked out anew when called, since the picture's rectangle on screen changes with its scale.
    const auto middleOf = [](const Object& picture) {
        return driver::Point::fromScreen(picture.get<Image>().shownRect().centre());
    };
    const driver::Point middle = middleOf(stand);
    // The scale follows the first distance over the second: 150 / 100 gives 1.5.
    app().pinch(middle, 150, 100);
    EXPECT_NEAR(stand.localScale.x, 1.5f, 0.01f);
    app().pinch(middle, 100, 400);
    EXPECT_FLOAT_EQ(stand.localScale.x, TalentTouchAction::kSmallestKept);
    for (int i = 0; i < 2; ++i) app().pinch(middleOf(stand), 200, 10);
    EXPECT_FLOAT_EQ(stand.localScale.x, TalentTouchAction::kLargestKept);
    // The reverse of the last pinch brings the picture from its upper limit back to about 1, the
    // size at which it is photographed.
    app().pinch(middleOf(stand), 10, 200);
    EXPECT_NEAR(stand.localScale.x, 1, 0.01f);

    tap(kShutter);
    untilText("この写真をどうする");
    tap("保存");
    wait(0.5f);
    const auto saved = albumFiles();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_THAT(saved[0].filename().string(), testing::MatchesRegex("Screenshot[0-9]{14}\\.png"));
    EXPECT_FALSE(temporaryFilesLeft());
    const Picture photo = pictureOf(saved[0]);
    // The points sampled below are screen points, and they match the photo's pixels only if both
    // have the same size.
    ASSERT_EQ(photo.width, kScreenWidth);
    ASSERT_EQ(photo.height, kScreenHeight);
    for (const driver::Point corner : {driver::Point{10, 10}, {740, 1324}}) {
        EXPECT_THAT(at(photo, corner), LooksLike(kCameraColor));
    }
    for (const driver::Point control : {kShutter, driver::Point{74, 84}, driver::Point{560, 84}}) {
        EXPECT_THAT(at(photo, control), LooksLike(kCameraColor)) << "no control is in the photo";
    }
    EXPECT_THAT(at(photo, middleOf(stand)), Not(LooksLike(kCameraColor))) << "the talent is";
    EXPECT_TRUE(canTap("@TateUI/ShotButton")) << "back to shooting";
}

TEST_F(TalentCamera, SavesWithinOneSecondKeepTheirOwnNamesAndSharesTheNewPicture) {
    openCamera();
    // With the clock held still both shots fall in the same second, so their time-based names
    // would be equal but for the added "_2".
    platform::clock::freeze(platform::clock::now());
    for (int i = 0; i < 2; ++i) {
        tap(kShutter);
        untilText("この写真をどうする");
        tap("保存");
        wait(0.5f);
    }
    const auto saved = albumFiles();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].stem().string() + "_2", saved[1].stem().string());

    // A file left by an earlier share must be replaced, not handed out again.
    ASSERT_TRUE(files::write(shareFile(), "an older share"));
    tap(kShutter);
    untilText("この写真をどうする");
    wait(0.5f);
    const Picture shared = shareAndExpectNoTouchMark("シェア", pictureOf(saved[1]));
    EXPECT_EQ(shared.width, kScreenWidth);
    EXPECT_THAT(at(shared, kShutter), LooksLike(kCameraColor)) << "the controls made way";
    tap("ひらく");
    expectShared();
    EXPECT_FALSE(sees("ひらく"));
    wait(0.5f);
    EXPECT_TRUE(canTap("@TateUI/ShotButton"));
    EXPECT_TRUE(Object::find("Raw")->get<Rawtwo>().playing()) << "the live picture goes on";
}

TEST_F(TalentCamera, OpensTheCameraOnAWorkerAndLetsGoOfAnOpeningThatAStopOvertook) {
    openCamera();
    // The camera opens on a worker, so playing() becomes true only some time after the scene is
    // there.
    wait(0.5f);
    auto& raw = Object::find("Raw")->get<Rawtwo>();
    ASSERT_TRUE(raw.playing());
    raw.PlayWebCam();
    EXPECT_FALSE(raw.playing()) << "no frames are taken while it opens again";
    // The qualified name calls LiveCamera's own version even if Rawtwo overrides it. No frame runs
    // between PlayWebCam and this call, so the stop comes while the opening is still under way.
    raw.LiveCamera::StopWebCam();
    wait(0.5f);
    EXPECT_FALSE(raw.playing()) << "the opening that the stop overtook stays shut";
    raw.PlayWebCam();
    wait(0.5f);
    EXPECT_TRUE(raw.playing());
}

TEST_F(TalentCamera, TurnsSidewaysAndWorksWithoutACamera) {
    launch("TopMenu");
    home();
    // Set before the scene is entered, so that it opens with a source that cannot be found.
    settings().set("camera.source", (folder() / "no such file.webm").string());
    tap("@Icons/camera");
    untilScene("CharaCamera");
    EXPECT_TRUE(sees("カメラが見つかりません"));
    EXPECT_EQ(Object::find("Raw")->get<Image>().sprite.name(), "backdrop");

    // The two layouts replace each other, so from here on the controls are reached under YokoUI.
    tap("@TateUI/CameraChange");
    EXPECT_TRUE(Object::find("YokoUI")) << "the sideways layout";
    EXPECT_FALSE(Object::find("TateUI"));
    tap("@YokoUI/MenuButton/DougaButton");
    EXPECT_FALSE(canTap("@YokoUI/MenuButton/HomeButton"));
    // A second tap brings the home button back, which the test needs in order to leave.
    tap("@YokoUI/MenuButton/DougaButton");
    tap("@YokoUI/ShotButton");
    untilText("この写真をどうする");
    tap("保存");
    wait(0.5f);
    EXPECT_EQ(albumFiles().size(), 1u);
    tap("@YokoUI/MenuButton/HomeButton");
    untilScene("TopMenu");
}

}  // namespace
}  // namespace app
