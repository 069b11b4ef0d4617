// The room's share mode, and what becomes of a photo that cannot be written.

#include "app/frame/state/save_load_manager.h"
#include "app/room/behaviour/chara_ai.h"
#include "app/room/scene/object_controller.h"
#include "common/room_plan.h"
#include "engine/physics/navigation.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "tests/journeys/camera/camera_journey.h"

namespace app {
namespace {

struct Share : CameraJourney {
    static constexpr driver::Point kShutter{375, 1204};
    static constexpr int kShutterBar = 230;

    static bool inShareMode() { return Object::find("ShareUI") != nullptr; }
    static bool roomCameraOn() { return Object::find("Main Camera")->get<Camera>().enabled(); }

    /// The share question stands as the rest of share mode does: its answers side by side, on a card wider than it
    /// is tall.
    void expectUprightQuestion() {
        wait(0.5f);
        const Object& dialog = *Object::find("PopUpShare(Clone)");
        EXPECT_NEAR(std::abs(glm::dot(dialog.rotation(), Quat(1, 0, 0, 0))), 1, 1e-4f) << "no turn";
        const driver::Point no = app().pointOf("やめる"), yes = app().pointOf("シェアする");
        EXPECT_NEAR(no.y, yes.y, 1);
        EXPECT_LT(no.x, yes.x);
        // Under the veil, the card is all that is pure white.
        const Picture screen = app().screenshot();
        Rect card{{screen.width, screen.height}, {0, 0}};
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                const Vec2 point{x, y};
                if (screen.at(x, y) == Rgba{255, 255, 255, 255})
                    card = {glm::min(card.min, point), glm::max(card.max, point)};
            }
        }
        EXPECT_GT(card.size().x, card.size().y);
    }

    void shootInTalentCamera() {
        launch("TopMenu");
        home();
        useCameraFile();
        tap("@Icons/camera");
        untilScene("CharaCamera");
        tap(kShutter);
        untilText("この写真をどうする");
    }
};

TEST_F(Share, TheRoomsShareModeShootsSharesAndLeaves) {
    arriveHome();
    enter();
    tap("@ShareButton");
    EXPECT_TRUE(sees("シェアモード"));
    tap("OK");
    EXPECT_EQ(SaveLoadManager::Instance().Tutorial_h316, 0);
    EXPECT_FALSE(roomCameraOn());
    EXPECT_FALSE(canTap("メニュー"));

    tap("@ShotPanel/ShotButton");
    EXPECT_FALSE(canTap("@TopBar/BackButton"));
    untilText("シェアしますか");
    expectUprightQuestion();
    tap("やめる");
    EXPECT_TRUE(canTap("@ShotPanel/ShotButton")) << "back to shooting";
    EXPECT_TRUE(canTap("@TopBar/BackButton"));

    ASSERT_TRUE(files::write(shareFile(), "an older share"));
    tap("@ShotPanel/ShotButton");
    untilText("シェアしますか");
    const Picture photo = Object::find("PreviewImage/Photo")->get<Image>().sprite.texture->read();
    const Picture shared = shareAndExpectNoTouchMark("シェアする", photo);
    EXPECT_EQ(shared.width, kScreenWidth);
    EXPECT_EQ(shared.height, kScreenHeight);
    tap("ひらく");
    expectShared();
    wait(0.6f);
    EXPECT_TRUE(canTap("@ShotPanel/ShotButton"));

    tap("@TopBar/BackButton");
    EXPECT_FALSE(inShareMode());
    EXPECT_TRUE(roomCameraOn());
    EXPECT_TRUE(canTap("メニュー"));
    tap("@ShareButton");
    EXPECT_FALSE(sees("あそびかた")) << "the tutorial came only the first time";
}

/// The share camera looks at the middle of the mascots that are about and stays in the room; short of the room's open
/// front it holds all of them, and there a group wider than the picture may reach past its sides.
void expectFramed(const ObjectController& room) {
    const Camera& share = Object::find("CameraPosition")->get<Camera>();
    Vec3 middle{0};
    int about = 0;
    for (const Ref<Object>& mascot : room.ListChara) {
        if (!mascot || !mascot->active()) continue;
        middle += mascot->position();
        ++about;
    }
    ASSERT_GT(about, 0);
    EXPECT_NEAR(share.worldToScreen(middle / static_cast<float>(about)).x, kScreenWidth / 2.f, 1);
    const float front = common::room::kWalls[0].z, z = share.object().position().z;
    EXPECT_GE(z, front - 1e-3f) << "behind the room";
    if (z < front + 1e-3f) return;
    for (const Ref<Object>& mascot : room.ListChara) {
        if (!mascot || !mascot->active()) continue;
        for (const float height : {0.f, 0.5f}) {
            const Vec2 seen = share.worldToScreen(mascot->toWorld({0, height, 0}));
            EXPECT_TRUE(seen.x > 0 && seen.x < kScreenWidth && seen.y > 0 && seen.y < kScreenHeight)
                << mascot->name << " at " << seen.x << ", " << seen.y;
        }
    }
}

TEST_F(Share, ShareModeFramesTheMascotsAsTheyMove) {
    arriveHome();
    enter();
    auto& room = Object::find("ObjectController")->get<ObjectController>();
    until([&] { return std::ranges::count_if(room.ListChara, [](const auto& m) { return m && m->active(); }) >= 2; });
    tap("@ShareButton");
    tap("OK");
    for (int step = 0; step < 3; ++step) {
        wait(2);
        expectFramed(room);
    }
}

/// How many of the rows in the lower 40 % of a picture are one flat colour, as the page behind a room that the camera
/// has backed out of would be, and not floor.
double flatShareOfLowerRows(const Picture& picture) {
    constexpr int kTolerance = 6;
    const int top = picture.height * 3 / 5;
    int flat = 0;
    for (int y = top; y < picture.height; ++y) {
        const Rgba middle = picture.at(picture.width / 2, y);
        int same = 0;
        for (int x = 0; x < picture.width; ++x) {
            const Rgba p = picture.at(x, y);
            const int most = std::max({std::abs(p.r - middle.r), std::abs(p.g - middle.g), std::abs(p.b - middle.b)});
            if (most <= kTolerance) ++same;
        }
        if (same >= picture.width * 97 / 100) ++flat;
    }
    return static_cast<double>(flat) / (picture.height - top);
}

TEST_F(Share, WithTheMascotsFarApartTheRoomStillFillsThePhoto) {
    arriveHome();
    enter();
    auto& room = Object::find("ObjectController")->get<ObjectController>();
    until([&] { return std::ranges::count_if(room.ListChara, [](const auto& m) { return m && m->active(); }) >= 2; });
    // Two of them held still at opposite corners of where mascots may walk.
    const Vec3 corners[] = {{-10, 0, -12}, {10, 0, 3.5f}};
    for (int i = 0; i < 2; ++i) {
        Object& mascot = *room.ListChara[i];
        mascot.get<CharaAI>().setEnabled(false);
        mascot.get<NavAgent>().setEnabled(false);
        mascot.setPosition(corners[i]);
    }
    tap("@ShareButton");
    tap("OK");
    wait(0.5f);
    expectFramed(room);
    // Above the shutter's bar, which is one colour wherever the camera stands.
    const Picture preview = app().screenshot();
    EXPECT_LT(flatShareOfLowerRows(preview.cropped(0, 0, preview.width, preview.height - kShutterBar)), 0.05)
        << "share mode";

    tap("@ShotPanel/ShotButton");
    untilText("シェアしますか");
    const Picture photo = Object::find("PreviewImage/Photo")->get<Image>().sprite.texture->read();
    const Picture shared = shareAndExpectNoTouchMark("シェアする", photo);
    tap("ひらく");
    expectShared();
    EXPECT_LT(flatShareOfLowerRows(shared), 0.05) << "the shared photo";
}

TEST_F(Share, AnAlbumThatCannotBeWrittenKeepsTheTemporaryFile) {
    shootInTalentCamera();
    // A file where the album's folder should be.
    ASSERT_TRUE(files::write(folders::album(), "in the way"));
    tap("保存");
    untilText("保存できませんでした");
    EXPECT_TRUE(temporaryFilesLeft());
    tap("OK");
    EXPECT_TRUE(canTap("@TateUI/ShotButton"));
}

TEST_F(Share, AShareThatCannotBeWrittenSaysSoAndGivesTheControlsBack) {
    shootInTalentCamera();
    std::filesystem::create_directories(shareFile() / "in the way");
    tap("シェア");
    untilText("書き出せませんでした");
    EXPECT_TRUE(app().opened().empty());
    tap("OK");
    EXPECT_TRUE(canTap("@TateUI/ShotButton"));
    EXPECT_TRUE(canTap("タレントをえらぶ"));
}

}  // namespace
}  // namespace app
