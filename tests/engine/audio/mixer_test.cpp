#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Mixes into a file through SDL's disk driver, which takes the wanted format as it is.
class MixerTest : public testing::Test {
protected:
    MixerTest() {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", recording_.c_str(), true);
        EXPECT_TRUE(mixer::open(4));
        mixer::setPaused(true);
    }
    ~MixerTest() override { mixer::close(); }

    /// The recording from its first sound on, once it holds `count` samples past it.
    std::vector<int16_t> heard(std::size_t count) {
        std::vector<int16_t> samples;
        for (int tries = 0; tries < 500; ++tries, std::this_thread::sleep_for(20ms)) {
            const std::string bytes = platform::files::read(recording_).value_or("");
            samples.resize(bytes.size() / sizeof(int16_t));
            // Not while the file is still empty: copying from or to no storage at all is undefined, even of nothing.
            if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
            const auto first = std::ranges::find_if(samples, [](int16_t sample) { return sample != 0; });
            if (samples.end() - first >= std::ptrdiff_t(count)) return {first, first + count};
        }
        ADD_FAILURE() << "the device heard too little";
        return {};
    }

    const support::TempFolder folder_;
    const platform::files::Path recording_ = folder_ / "sound.raw";
};

std::vector<int16_t> ramp(std::size_t count, int from, int by) {
    std::vector<int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<int16_t>(from + int(i) * by);
    return samples;
}

TEST_F(MixerTest, VoicesAddUpAtTheirVolumesAndStopAtTheirEnd) {
    // Long enough to cross buffers, and loud enough near its end to be clamped when the two voices add up.
    const auto loud = ramp(6000, 1000, 5);
    const auto soft = ramp(7000, 8000, 0);
    mixer::play(0, loud, false, 1.f);
    mixer::play(1, soft, false, .5f);
    EXPECT_EQ(mixer::freeVoice(), 2);
    mixer::setPaused(false);

    const auto sound = heard(8000);
    ASSERT_EQ(sound.size(), 8000u);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float expected = (i < loud.size() ? loud[i] : 0) + (i < soft.size() ? soft[i] * .5f : 0);
        ASSERT_NEAR(sound[i], std::clamp(expected, -32768.f, 32767.f), 1) << "at " << i;
    }
    EXPECT_EQ(mixer::freeVoice(), 0);
}

TEST_F(MixerTest, ALoopingVoicePlaysOnUntilStopped) {
    const auto tune = ramp(700, 500, 3);
    mixer::play(3, tune, true, 1.f);
    mixer::setPaused(false);

    const auto sound = heard(3 * tune.size());
    for (std::size_t i = 0; i < sound.size(); ++i) ASSERT_EQ(sound[i], tune[i % tune.size()]) << "at " << i;
    EXPECT_EQ(mixer::freeVoice(), 0);
    mixer::stop(0);
    mixer::stop(3);
    EXPECT_EQ(mixer::freeVoice(), 0);
    mixer::play(0, tune, true, 1.f);
    EXPECT_EQ(mixer::freeVoice(), 1);
}

}  // namespace
}  // namespace engine
