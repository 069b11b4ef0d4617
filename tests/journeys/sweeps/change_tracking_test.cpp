// Draws every step of every tour as the window does, again only where the picture changed, and at random steps
// compares the kept picture with one drawn whole: they must be the same, pixel for pixel. The picture is kept both
// ways the window may keep it: in a texture of its own, and at an origin of a larger surface, as in a letterboxed
// window that shows only what is flushed. The rasteriser works out shades a little differently at another origin,
// so the second is compared with one drawn whole at the same place, and that with the screen within a shade.

#include <fstream>
#include <random>

#include "app/prelude.h"
#include "engine/render/screen.h"
#include "tests/journeys/sweeps/sweep_test_base.h"
#include "tests/support/pixels.h"

namespace app {
namespace {

/// On average one step in this many is compared.
constexpr unsigned kStepsPerComparison = 40;

/// How far the shades of a picture drawn at another origin may stray, in levels of a channel.
constexpr int kShadesAtAnotherOrigin = 2;

using ChangeTracking = driver::TourSweep;

TEST_P(ChangeTracking, KeepsThePictureThatAWholeRedrawMakes) {
    const std::filesystem::path evidence = folder() / "differs.png";
    const auto result = onACopy([&](driver::Driver& app) {
        engine::KeptScreen kept;
        const glm::ivec2 pictureSize(engine::kScreenSize);
        const engine::KeptScreen::Place place{{28, 16}, pictureSize, pictureSize + glm::ivec2(47, 40)};
        engine::KeptScreen inSurface(engine::Texture::renderTarget(place.surfaceSize.x, place.surfaceSize.y));
        std::mt19937 dice(std::hash<std::string_view>()(GetParam().name));
        int compared = 0;
        const auto check = [&](const Picture& tracked, const Picture& whole, std::string_view where, int levels = 0) {
            const support::Difference difference = support::between(tracked, whole, levels);
            if (difference.pixels == 0) return;
            std::ofstream(evidence, std::ios::binary) << platform::encodePng(tracked);
            throw driver::Error(
                fmt::format("in {}, after {} comparisons, {} pixels differ between ({}, {}) and ({}, {}) "
                            "from the top left; the picture {} is {}",
                            app.scene(), compared, difference.pixels, difference.min.x, difference.min.y,
                            difference.max.x, difference.max.y, where, evidence.string()));
        };
        const auto compare = [&] {
            ++compared;
            const Picture whole = engine::captureScreen();
            check(kept.read(), whole, "kept in a texture");
            engine::KeptScreen again(engine::Texture::renderTarget(place.surfaceSize.x, place.surfaceSize.y));
            again.update(place, true);
            const Picture wholeThere = again.read();
            check(wholeThere, whole, "drawn whole in a surface", kShadesAtAnotherOrigin);
            check(inSurface.read(), wholeThere, "kept in a surface");
        };
        app.wrapSteps([&](auto step) {
            step();
            kept.update(pictureSize);
            inSurface.update(place);
            if (dice() % kStepsPerComparison == 0) compare();
        });
        GetParam().play(app);
        app.wrapSteps({});
        compare();
        return fmt::format("{} comparisons", compared);
    });
    EXPECT_TRUE(result.succeeded) << result.text;
    fmt::print("{}: {}\n", GetParam().name, result.text);
}

FOR_EVERY_TOUR(ChangeTracking);

}  // namespace
}  // namespace app
