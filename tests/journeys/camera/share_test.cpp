// The room's share mode, and what becomes of a photo that cannot be written.

#include "app/frame/state/save_load_manager.h"
#include "app/room/scene/object_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "tests/journeys/camera/camera_journey.h"

namespace app {
namespace {

struct Share : CameraJourney {
    static constexpr driver::Point kShutter{375, 1204};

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

TEST_F(Share, ShareModeFramesAllTheMascotsAsTheyMove) {
    arriveHome();
    enter();
    auto& room = Object::find("ObjectController")->get<ObjectController>();
    until([&] { return std::ranges::count_if(room.ListChara, [](const auto& m) { return m && m->active(); }) >= 2; });
    tap("@ShareButton");
    tap("OK");
    const Camera& share = Object::find("CameraPosition")->get<Camera>();
    for (int step = 0; step < 3; ++step) {
        wait(2);
        for (const Ref<Object>& mascot : room.ListChara) {
            if (!mascot || !mascot->active()) continue;
            for (const float height : {0.f, 0.5f}) {
                const Vec2 seen = share.worldToScreen(mascot->toWorld({0, height, 0}));
                EXPECT_TRUE(seen.x > 0 && seen.x < kScreenWidth && seen.y > 0 && seen.y < kScreenHeight)
                    << mascot->name << " at " << seen.x << ", " << seen.y;
            }
        }
    }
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
