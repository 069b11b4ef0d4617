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

    /// The share sheet has been handed the newest share file.
    void expectShared() {
        ASSERT_TRUE(files::exists(shareFile()));
        ASSERT_FALSE(app().opened().empty());
        EXPECT_TRUE(app().opened().back().starts_with("file://"));
        EXPECT_TRUE(app().opened().back().ends_with("/data/image.png")) << app().opened().back();
    }
};

}  // namespace app
