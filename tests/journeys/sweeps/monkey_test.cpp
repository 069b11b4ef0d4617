// Breaks each tour off somewhere and hands the app to the monkey. PELLORAN_ROUNDS says with how many seeds.

#include "tests/driver/monkey.h"

#include "app/prelude.h"
#include "platform/text.h"
#include "server/core/call.h"
#include "server/server.h"
#include "tests/journeys/sweeps/sweep_test_base.h"

namespace app {
namespace {

constexpr int kGestures = 200;
constexpr int kLatestHandover = 15 * Time::kStepsPerSecond;

void enrich(server::Context& context) {
    context.db.run("UPDATE users SET coin = 90000, dia = 9000 WHERE cloud_uid IS NOT NULL");
}

using TheMonkey = driver::TourSweep;

TEST_P(TheMonkey, FindsNoFaultAndNoDeadEnd) {
    std::set<std::string> reached;
    const int rounds = support::rounds(2);
    for (int round = 0; round < rounds; ++round) {
        // Seed and latency follow from the round alone, so a failure can be played again: round 3
        // has seed 4 and latency 20.
        options.seed = round + 1;
        options.latency = round % 2 ? 20 : 0;
        const auto result = onACopy([&](driver::Driver& app) {
            std::mt19937 dice(options.seed);
            if (dice() % 2) app.server().transact(enrich);
            // The count is unsigned, so it must not be lowered past zero, and the answer has to
            // stay true while a pointer is still down. A draw of 3 answers false, false, true,
            // true; draws of 0 and 1 both break off after the first step.
            playUntil(app, [steps = dice() % kLatestHandover]() mutable { return steps == 0 || --steps == 0; });
            const auto scenes = driver::Monkey(app, options.seed).play(kGestures);
            goHome(app);
            if (faults::count() > 0) throw driver::Error(faults::last());
            // The play runs in a child process, where anything added to `reached` would be lost,
            // so the scenes return as text, one a line.
            return fmt::format("{}", fmt::join(scenes, "\n"));
        });
        EXPECT_TRUE(result.succeeded) << "round " << round << ": " << result.text;
        if (!result.succeeded) continue;
        for (const auto& scene : platform::text::lines(result.text)) reached.emplace(scene);
    }
    fmt::print("{}: {} gestures in {}\n", GetParam().name, rounds * kGestures, fmt::join(reached, " "));
}

FOR_EVERY_TOUR(TheMonkey);

}  // namespace
}  // namespace app
