// The app is killed at a random moment of its work. PELLORAN_ROUNDS says how often.

#include <sys/mman.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "app/backend/bundles/bundle_cache.h"
#include "app/prelude.h"
#include "engine/assets/bundle.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/prefs.h"
#include "tests/driver/journey.h"
#include "tests/support/forked.h"

namespace app {
namespace {

using driver::Driver;
using driver::Error;
using support::Forked;
using Killed = driver::Journey;

void dieWithin(int microseconds, unsigned seed) {
    std::thread([delay = std::chrono::microseconds(std::mt19937(seed)() % microseconds)] {
        std::this_thread::sleep_for(delay);
        std::raise(SIGKILL);
    }).detach();
}

TEST_F(Killed, DuringTheDownloadTheNextStartFinishesIt) {
    const auto download = [&](unsigned seed) -> std::string {
        Driver app(options);
        app.wrapSteps([&, armed = false](auto step) mutable {
            step();
            if (!armed && app.scene() == "Loading" && app.sees("%")) dieWithin(50'000, seed), armed = true;
        });
        goHome(app);
        while (true) app.frames(1);
    };
    const auto restart = [&] {
        Driver app(options);
        goHome(app);
        if (app.scenesVisited().contains("FirstLogin")) throw Error("the registration was lost");
        const auto list = files::read(folders::content() / "storage" / bundleCache::kRemoteList);
        for (const auto& entry : bundleCache::parseRemoteList(*list)) {
            const auto bytes = files::read(*bundleCache::fileOf(entry.name));
            if (!bytes || bytes->size() != entry.size || !Bundle::open(*bytes))
                throw Error(entry.name + " is not whole");
        }
        return faults::last();
    };

    for (int round = 0; round < support::rounds(2); ++round) {
        std::filesystem::remove_all(options.launch.data);
        ASSERT_EQ(Forked([&] { return download(round); }).wait().text, "ended by signal 9");
        const auto result = Forked(restart).wait();
        ASSERT_TRUE(result.succeeded && result.text.empty()) << "round " << round << ": " << result.text;
    }
}

TEST_F(Killed, WhileItSavesPreferencesNothingSavedIsLost) {
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& saved = *new (shared) std::atomic<int>(0);
    prefs::setString("user_p", "こはる");

    for (int round = 0; round < support::rounds(10); ++round) {
        Forked([&]() -> std::string {
            dieWithin(20'000, round);
            for (;; ++saved) prefs::setInt("count", saved + 1);
        }).wait();
        prefs::reload();
        ASSERT_THAT(prefs::getInt("count") - saved, testing::AnyOf(0, 1)) << "round " << round;
        ASSERT_EQ(prefs::getString("user_p"), "こはる");
        saved = prefs::getInt("count");
    }
    EXPECT_GT(saved, 0);
    munmap(shared, sizeof saved);
}

}  // namespace
}  // namespace app
