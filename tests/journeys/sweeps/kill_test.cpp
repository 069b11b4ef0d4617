// The app is killed at a random moment of its work. PELLORAN_ROUNDS says how often.

#include <sys/mman.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "app/backend/bundles/bundle_cache.h"
#include "app/prelude.h"
#include "common/profile_limits.h"
#include "engine/assets/bundle.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/prefs.h"
#include "tests/driver/journey.h"
#include "tests/support/forked.h"
#include "tests/support/test_server.h"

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

/// Counts shared with a child that may die at any moment.
template <class T>
T& sharedWithChildren() {
    return *new (mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) T();
}

TEST(KilledServer, DuringPurchasesKeepsWhatItAcknowledgedAndStaysWhole) {
    constexpr int kDiamonds = 1000, kPlaces = 10;
    constexpr auto kBuy = R"({"kind":"dia"})";
    support::TempFolder folder;
    const auto data = folder / "server";
    struct Counts {
        std::atomic<int> acknowledged, microseconds;
    };
    Counts& counts = sharedWithChildren<Counts>();

    const auto registration = Forked([&] {
                                  support::TestServer server(data);
                                  return platform::json::write(support::TestUser::registered(server).identity);
                              }).wait();
    ASSERT_TRUE(registration.succeeded) << registration.text;
    const auto buyUntilKilled = [&](std::optional<unsigned> seed) {
        return [&, seed]() -> std::string {
            support::TestServer server(data);
            support::TestUser user(server);
            user.identity = platform::json::read<platform::cloud::Identity>(registration.text);
            if (!user.login().ok()) throw Error("no login");
            server.transact([&](server::Context& context) {
                context.db.run("UPDATE users SET dia = ? WHERE id = ?", kDiamonds, user.id);
                context.db.run("REPLACE INTO friend_places VALUES (?, ?)", user.id, kPlaces);
            });
            counts.acknowledged = 0;
            if (seed) dieWithin(counts.microseconds, *seed);
            const auto began = std::chrono::steady_clock::now();
            while (user.post("friendplus", kBuy).ok()) ++counts.acknowledged;
            const auto spent = std::chrono::steady_clock::now() - began;
            counts.microseconds = std::chrono::duration_cast<std::chrono::microseconds>(spent).count();
            return "";
        };
    };
    const auto stored = [&] {
        return Forked([&] {
                   support::TestServer server(data);
                   support::TestUser user(server);
                   user.identity = platform::json::read<platform::cloud::Identity>(registration.text);
                   if (!user.login().ok()) throw Error("no login after the restart");
                   int dia = 0, places = 0;
                   server.transact([&](server::Context& context) {
                       dia = *context.db.one<int>("SELECT dia FROM users WHERE id = ?", user.id);
                       places = *context.db.one<int>("SELECT places FROM friend_places WHERE user_id = ?", user.id);
                   });
                   return fmt::format("{} {}", kDiamonds - dia, places - kPlaces);
               })
            .wait();
    };

    // An undisturbed run shows how long the purchases take, within which the kills then fall.
    const auto whole = Forked(buyUntilKilled({})).wait();
    ASSERT_TRUE(whole.succeeded) << whole.text;
    ASSERT_GT(counts.acknowledged, 5);
    int killedWhileBuying = 0, inDoubt = 0;
    const int rounds = support::rounds(5);
    for (int round = 0; round < rounds; ++round) {
        const auto killed = Forked(buyUntilKilled(round)).wait();
        killedWhileBuying += !killed.succeeded;
        const auto after = stored();
        ASSERT_TRUE(after.succeeded) << "round " << round << ": " << after.text;
        int spent = 0, added = 0;
        ASSERT_EQ(std::sscanf(after.text.c_str(), "%d %d", &spent, &added), 2);
        const int bought = spent / common::kFriendPlacesPrice;
        EXPECT_EQ(added, bought * common::kFriendPlacesSold) << "round " << round << ": diamonds and places apart";
        // The one purchase under way when the server died may have been stored without its answer.
        EXPECT_THAT(bought, testing::AnyOf(counts.acknowledged.load(), counts.acknowledged + 1)) << "round " << round;
        inDoubt += bought != counts.acknowledged;
    }
    EXPECT_GT(killedWhileBuying, 0);
    fmt::print("{} rounds, {} killed while buying, {} with a purchase stored and not answered\n", rounds,
               killedWhileBuying, inDoubt);
}

}  // namespace
}  // namespace app
