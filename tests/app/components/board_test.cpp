/*
 * Checks the board's scroll limits, first by moving them directly and then through touches, where
 * a released board coasts until it slows down, is touched or meets a limit.
 */
#include "app/frame/board/board.h"
#include "tests/support/touch_test_base.h"

namespace app {
namespace {

struct Board : support::TouchTest {
    Board() {
        step();
        // Content that ends 666 below the bottom line of the screen-high view.
        limits.UpdatePotision(-2000);
    }

    Object& board = buildBoard(canvas, "Board");
    GUI_PositionController& limits = board.get<GUI_PositionController>();
};

TEST_F(Board, NewContentBelowTheViewMovesItsBottomOntoTheBottomLine) {
    EXPECT_FLOAT_EQ(limits._bottomLinePosition, 666);
    EXPECT_FLOAT_EQ(limits.offset(), 666);
    limits.setOffset(100);
    limits.SetPotision(-1000);
    // The view is 2000 - 666 = 1334 high, so content down to -1300 still fits, and the offset of
    // 100 must stay.
    limits.UpdatePotision(-1300);
    EXPECT_FLOAT_EQ(limits._bottomLinePosition, 666) << "content inside the view changes nothing";
    EXPECT_FLOAT_EQ(limits.offset(), 100);
}

TEST_F(Board, ItCoastsOneUnitSlowerEachFrameUntilATouchOrALimitStopsIt) {
    limits.setOffset(0);
    press({375, 400});
    for (float y = 410; y <= 500; y += 10) move({375, y});
    const float moved = limits.offset();
    release({375, 500});
    // The coasting takes nine frames; the three further ones show that it has really stopped.
    step(12);
    EXPECT_FLOAT_EQ(limits.offset(), moved + 45) << "9 + 8 + … + 1 after a last move of 10";

    drag({375, 400}, {0, 100});
    step(2);
    press({375, 400});
    const float touched = limits.offset();
    step(5);
    EXPECT_FLOAT_EQ(limits.offset(), touched);
    release({375, 400});

    // The second pass starts at 666, where the first ended, and has to come to rest at 0.
    for (const float by : {3000.f, -3000.f}) {
        drag({375, 667}, {0, by / 10});
        step(30);
        EXPECT_FLOAT_EQ(limits.offset(), by > 0 ? 666 : 0);
    }
}

}  // namespace
}  // namespace app
