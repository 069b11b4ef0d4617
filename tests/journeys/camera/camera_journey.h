#pragma once

#include "app/frame/kit/theme.h"
#include "app/room/share/photo_share.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/picture.h"
#include "platform/settings.h"
#include "tests/journeys/room/room_journey.h"
#include "tests/support/pixels.h"

namespace app {

/// A picture file in a colour of its own stands in for the camera.
struct CameraJourney : RoomJourney {
    static constexpr uint32_t kCameraColor = 0xc83ca0;

    void useCameraFile() {
        const std::filesystem::path file = folder() / "camera.png";
        ASSERT_TRUE(files::write(file, encodePng(Picture(kScreenWidth, kScreenHeight, Rgba{0xc8, 0x3c, 0xa0, 255}))));
        settings().set("camera.source", file.string());
    }

    static std::vector<std::filesystem::path> albumFiles() {
        std::vector<std::filesystem::path> found;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folders::album(), error)) {
            found.push_back(entry.path());
        }
        std::ranges::sort(found);
        return found;
    }

    static bool temporaryFilesLeft() {
        return std::ranges::any_of(std::filesystem::directory_iterator(folders::data()), [](const auto& entry) {
            return entry.path().filename().string().starts_with("Screenshot");
        });
    }

    static Picture pictureOf(const std::filesystem::path& file) {
        return decodePicture(files::read(file).value_or("")).value_or(Picture());
    }

    /// A point of the screenshot's, from the top left.
    static Rgba at(const Picture& picture, driver::Point point) {
        return picture.at(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    /// Taps a share button and waits for the share file, whose picture it returns; where the button was, the tap
    /// must have left no mark on it.
    Picture shareAndExpectNoTouchMark(std::string_view button, const Picture& clean) {
        app().untilReachable(button);
        // Until the button has come to rest.
        wait(0.5f);
        const driver::Point point = app().pointOf(button);
        tap(point);
        untilText("ひらく");
        Picture shared = pictureOf(shareFile());
        EXPECT_EQ(differingAround(shared, clean, point), 0) << "pixels near the tap differ from the clean photo";
        return shared;
    }

    /// How many pixels within a square of 180 about `point` differ plainly between two pictures of the screen; a
    /// touch's sparkles, which fly out a little way, would be among them.
    static int differingAround(const Picture& a, const Picture& b, driver::Point point) {
        constexpr int kReach = 90;
        constexpr int kTolerance = 24;
        if (a.width != b.width || a.height != b.height) return -1;
        int differing = 0;
        const int x0 = std::max(0, static_cast<int>(point.x) - kReach), x1 = std::min(a.width, x0 + 2 * kReach);
        const int y0 = std::max(0, static_cast<int>(point.y) - kReach), y1 = std::min(a.height, y0 + 2 * kReach);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Rgba p = a.at(x, y), q = b.at(x, y);
                const int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
                if (most > kTolerance) ++differing;
            }
        }
        return differing;
    }

    /// The share sheet has been handed the newest share file.
    void expectShared() {
        ASSERT_TRUE(files::exists(shareFile()));
        ASSERT_FALSE(app().opened().empty());
        EXPECT_TRUE(app().opened().back().starts_with("file://"));
        EXPECT_TRUE(app().opened().back().ends_with("/data/image.png")) << app().opened().back();
    }
};

}  // namespace app
