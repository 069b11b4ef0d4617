/*
 * Checks how channels play without a sound device, and that sound reaches one, by way of SDL's
 * disk driver, which writes to a file. Each test picks its driver before it plays.
 */
#include "engine/audio/audio.h"

#include <thread>

#include "engine/assets/resources.h"
#include "platform/files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/world_test_base.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class AudioTest : public support::WorldTest {
protected:
    // Runs before `channel` is destroyed, so the device closes while the channel still exists.
    ~AudioTest() override { audio::closeDevice(); }

    static void useDriver(const char* name) {
        // Has to be set before the device opens, and replaces any value from outside.
        setenv("SDL_AUDIODRIVER", name, true);
        audio::openDevice();
    }

    AudioChannel channel;
};

TEST_F(AudioTest, WithoutADeviceAChannelPlaysForAsLongAsItsClip) {
    useDriver("none");
    const Clip click = resource<Clip>("Sounds/1tap_dai");
    // Rounded up: at 60 steps a second a clip of 0.07 seconds takes 4.2, so 5. It still plays
    // after 4 and is over after 6.
    const int steps = std::ceil(click.length() * Time::kStepsPerSecond);
    ASSERT_GT(steps, 1);

    channel.play(click);
    step(steps - 1);
    EXPECT_TRUE(channel.isPlaying());
    step(2);
    EXPECT_FALSE(channel.isPlaying());

    channel.setLoop(true);
    channel.play();
    step(3 * steps);
    EXPECT_TRUE(channel.isPlaying());
    channel.play(Clip::fromFile("OggS, but damaged"));
    EXPECT_FALSE(channel.isPlaying());
}

TEST_F(AudioTest, AClipThatIsStillDecodingReachesTheDevice) {
    const support::TempFolder folder;
    const auto recording = folder / "sound.raw";
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
    useDriver("disk");

    channel.play(resource<Clip>("Sounds/bgm_home"));
    step();
    const auto heard = [&] {
        // Silence is written as zero bytes, so any other byte proves sound.
        return platform::files::read(recording).value().find_first_not_of('\0') != std::string::npos;
    };
    // Waits in real time, at most 500 × 20 ms, or ten seconds.
    for (int tries = 0; tries < 500 && !heard(); ++tries) std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(heard());
}

}  // namespace
}  // namespace engine
