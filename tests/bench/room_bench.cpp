// The room with three fully dressed mascots in view.

#include "engine/model/mesh.h"
#include "server/core/belongings.h"
#include "server/core/rooms.h"
#include "server/server.h"
#include "tests/bench/measure.h"
#include "tests/driver/driver.h"
#include "tests/driver/way_home.h"
#include "tests/support/temp_folder.h"

namespace {

// The dolls go to the user whose row has a cloud_uid, so this must run after driver::goHome, on a
// database that holds such a user.
void dressTwoDolls(server::Context& context) {
    const server::UserId user = context.db.one<int>("SELECT id FROM users WHERE cloud_uid IS NOT NULL").value();
    // Both mascots are granted first; their numbers, 30 and 66, then lead the lists saved for
    // dolls 0 and 1.
    for (int mascot : {30, 66}) server::belongings::grant(context, user, mascot);
    server::rooms::saveDoll(context, user, 0, {30, 1006, 2001, 3005, 4001, 5008, 6001, 7001});
    server::rooms::saveDoll(context, user, 1, {66, 1002, 2004, 3007, 4003, 5006, 6002, 7002});
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const support::TempFolder folder;
    driver::Driver::Options options;
    options.launch.data = folder.path();
    driver::Driver driver(options);
    driver::goHome(driver);
    driver.server().transact(dressTwoDolls);
    driver.tap("@Icons/room");
    driver.untilScene("Pirel");
    driver.tap("OK");
    driver.wait(1);
    // Without their models the mascots would draw nothing, and the figure would be that of an empty room.
    for (const char* tag : {"drovinka0", "drovinka1", "friend"}) {
        const engine::Ref<engine::Object> mascot = engine::Object::findWithTag(tag);
        // A tag that finds no object gives an empty list, and none_of is true for an empty list. A
        // missing mascot therefore ends the run just as one without a mesh does.
        const auto drawn =
            mascot ? mascot->allInChildren<engine::MeshRenderer>() : std::vector<engine::MeshRenderer*>{};
        if (std::ranges::none_of(drawn, [](const engine::MeshRenderer* part) { return part->mesh != nullptr; })) {
            fmt::print(stderr, "The mascot \"{}\" has no model to draw\n", tag);
            return 1;
        }
    }

    // The frame runs first and the mascots are placed after it, so whatever the step did to their
    // positions is overwritten before drawing. They stand on a diagonal: (-5.5, 0, -9), (-3.5, 0,
    // -7) and (-1.5, 0, -5).
    const auto gather = [&] {
        driver.frames(1);
        engine::Vec3 place{-5.5f, 0, -9};
        for (const char* tag : {"drovinka0", "drovinka1", "friend"}) {
            engine::Object::findWithTag(tag)->setPosition(place);
            place += engine::Vec3(2, 0, 2);
        }
    };
    benchmark::RegisterBenchmark("RoomDrawnFrame", [&](auto& state) { bench::measureDrawing(state, gather); })
        ->UseManualTime()
        ->Iterations(300);
    benchmark::RunSpecifiedBenchmarks();
}
