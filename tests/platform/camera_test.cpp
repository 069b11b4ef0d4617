/*
 * Runs the camera feed on files instead of a device. A test names its source in the camera.source
 * setting before it starts a Feed, then asks for the status and for frames. A picture plays as a
 * still camera, while a missing or unreadable file ends in Failed.
 */
#include "platform/camera.h"

#include <gmock/gmock.h>

#include <thread>

#include "platform/files.h"
#include "platform/settings.h"
#include "tests/support/temp_folder.h"

namespace platform::camera {
namespace {

using namespace std::chrono_literals;

struct CameraFeed : testing::Test {
    support::TempFolder folder;

    void useSource(const std::string& name, std::string_view bytes) {
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(files::write(folder / name, bytes));
        settings().set("camera.source", (folder / name).string());
    }

    /// Frames come from the pipeline's own threads.
    static std::optional<Picture> firstFrame(Feed& feed) {
        // Asks 200 times, 10 ms apart, so it gives up after about two seconds.
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (auto frame = feed.takeFrame()) return frame;
            std::this_thread::sleep_for(10ms);
        }
        return std::nullopt;
    }
};

TEST_F(CameraFeed, ShowsAPictureFileAsAStillCameraWithinTheSizeAskedFor) {
    useSource("wide.png", encodePng(Picture(1500, 1000, {40, 200, 90, 255})));
    Feed feed;
    feed.start(750, 1334, 60);
    ASSERT_EQ(feed.status(), Status::Playing);
    const std::optional<Picture> frame = feed.takeFrame();
    ASSERT_TRUE(frame) << "the start waits for the first frame";
    // The width decides: 750 / 1500 halves the picture, and 1000 becomes 500, well below 1334.
    EXPECT_EQ(frame->width, 750);
    EXPECT_EQ(frame->height, 500) << "its shape is kept";
    EXPECT_EQ(frame->at(375, 250), (Rgba{40, 200, 90, 255}));

    feed.stop();
    EXPECT_EQ(feed.status(), Status::Stopped);
    EXPECT_FALSE(feed.takeFrame());
    feed.start(750, 1334, 60);
    EXPECT_TRUE(firstFrame(feed)) << "it starts again";
}

TEST_F(CameraFeed, FailsForASourceThatCannotBeShown) {
    settings().set("camera.source", (folder / "missing.webm").string());
    Feed missing;
    missing.start(750, 1334, 60);
    EXPECT_EQ(missing.status(), Status::Failed);
    EXPECT_FALSE(missing.takeFrame());

    useSource("notes.txt", "neither a picture nor a video");
    Feed text;
    text.start(750, 1334, 60);
    // This wait comes before the status check, since the failure may be found by the pipeline's
    // threads after start has returned.
    EXPECT_FALSE(firstFrame(text));
    EXPECT_EQ(text.status(), Status::Failed);
}

}  // namespace
}  // namespace platform::camera
