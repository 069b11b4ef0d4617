/*
 * Goes through the two pickers of a new user's first start, offering each talent and mascot and
 * declining it. The icons are walked in step with the roster, so the grids must list them in the
 * roster's order. Each picker is visited twice, since a second visit has to build its grid afresh.
 */
#include "app/frame/state/status_keeper.h"
#include "app/profile/pickers/mascot_grid.h"
#include "common/roster.h"
#include "tests/driver/journey.h"

namespace app {
namespace {

using driver::Point;

struct Pickers : driver::Journey {
    Pickers() {
        launch();
        untilScene("Title");
        tap("タップしてスタート");
        tap("同意する");
    }

    static Vec2 centreOf(const Object& object) { return object.worldRect().centre(); }

    /// Drags the board until all of `object` is on the screen, below the header, and taps it.
    void scrollToAndTap(Object& object) {
        // World coordinates, with y growing upwards; the header lies above 1210.
        const Rect view{{0, 0}, {kScreenWidth, 1210}};
        for (int drags = 0; object.worldRect().min.y < view.min.y || object.worldRect().max.y > view.max.y; ++drags) {
            // Ends the loop for an object that never fits. The assertion leaves just this
            // function, so callers have to check for a fatal failure.
            ASSERT_LT(drags, 20) << object.path() << " cannot be scrolled to";
            // Points count y downwards: for an object at world y 100 the finger goes from 700 up
            // to 300, which lifts it by about 400.
            drag({375, 700}, {375, centreOf(object).y < 600 ? 300.f : 1100.f});
        }
        tap(Point::fromScreen(centreOf(object)));
    }

    /// Taps an icon, sees that the question names it, and declines.
    void expectOffer(Object& icon, std::string_view name) {
        scrollToAndTap(icon);
        wait(0.4f);
        ASSERT_TRUE(sees(std::string(name) + " を推し"));
        // Declining leaves the picker open for the next icon.
        tap("いいえ");
    }
};

TEST_F(Pickers, EveryTalentCanBeScrolledToAlsoOnASecondVisit) {
    for (const bool closeEachUnit : {true, false}) {
        tap("@ButtonMan");
        untilScene("StartTalentPick");
        const auto& grid = Object::find("MainController")->get<InitScene>();
        ASSERT_EQ(grid._nowobj.size(), 85u);
        auto icon = grid._nowobj.begin();
        for (const common::Unit& unit : common::units()) {
            // Has to be read before the inner loop moves the iterator on to the next unit's icons.
            Object& bar = (*icon)->parent()->child("Bar");
            // The first unit is open from the start, and a tap on its bar would close it.
            if (unit.number > 1) scrollToAndTap(bar);
            for (const common::Talent& talent : unit.members)
                ASSERT_NO_FATAL_FAILURE(expectOffer(**icon++, talent.name));
            // The first visit closes each unit after use; the second leaves them open, so the
            // board grows longer.
            if (closeEachUnit) scrollToAndTap(bar);
        }
        tap("@HeaderBackButton");
    }
}

TEST_F(Pickers, EveryMascotCanBePickedAlsoOnASecondVisit) {
    for (int visit = 0; visit < 2; ++visit) {
        tap("@ButtonMascotte");
        untilScene("StartMascotPick");
        const auto& icons = Object::find("MainController")->get<MascotPick_init>()._nowobj;
        ASSERT_EQ(icons.size(), 65u);
        auto icon = icons.begin();
        for (const common::Species species : common::kAllSpecies) {
            tap(fmt::format("@MascotButtons/{}", common::speciesWord(species)));
            for (const auto* owner : common::mascotOwners(species)) {
                ASSERT_NO_FATAL_FAILURE(expectOffer(**icon++, common::mascotDisplayName(*owner)));
            }
            tap("@HeaderBackButton");
        }
        // After all the refusals one mascot is really chosen, which leads back to where the next
        // visit starts.
        tap("@MascotButtons/Pomul");
        tap("ポムルさん");
        tap("はい");
        untilScene("FirstLogin");
        EXPECT_EQ(StatusKeeper::MascotId, "1301");
    }
}

}  // namespace
}  // namespace app
