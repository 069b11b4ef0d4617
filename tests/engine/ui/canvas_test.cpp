/*
 * Builds one canvas holding a plain graphic, a mask, a faded group and an inner canvas, then
 * paints it and probes it with touch points. Paint counts show which graphics a draw reaches, and
 * hit tests show which of them a touch reaches.
 */
#include "engine/render/batcher.h"
#include "tests/support/touch_test_base.h"

namespace engine {
namespace {

struct CanvasWalk : support::TouchTest {
    /// Takes touches and counts how often it is painted.
    struct Counted : Graphic {
        // The hit tests need graphics that can be touched, or their nullptr results would prove
        // nothing.
        Counted() { raycastTarget = true; }
        void paint(Painter&, const Rect&, Color) override { ++paints; }
        int paints = 0;
    };

    static Counted& counted(Object& parent, Vec2 size, Vec2 offset) {
        Object& object = parent.addChild("counted");
        object.sizeDelta = size;
        object.anchoredPosition = offset;
        return object.add<Counted>();
    }

    static void draw(const Object& at) {
        DrawList list;
        Painter painter(list, glm::ivec2(kScreenSize));
        at.get<Canvas>().draw(painter);
    }

    static Object* hit(const Object& at, Vec2 point) { return at.get<Canvas>().hitTest(point); }
};

TEST_F(CanvasWalk, MasksGroupsAndInnerCanvasesShapeWhatIsDrawnAndTouched) {
    Counted& plain = counted(canvas, {100, 100}, {-250, 0});

    Object& masked = box(canvas, {200, 200}, {0, 400});
    masked.add<Mask>();
    // Three times as wide as its mask, so a point 250 from the centre is within the graphic's half
    // width of 300 but beyond the mask's 100.
    Counted& wide = counted(masked, {600, 100}, {0, 0});

    Object& group = canvas.addChild("group");
    auto& fade = group.add<CanvasGroup>();
    fade.alpha = 0;
    // Alpha keeps the group from being painted and this flag keeps it from being touched; the
    // checks cover the two separately.
    fade.blocksRaycasts = false;
    Counted& faded = counted(group, {100, 100}, {0, 0});

    Object& inner = canvas.addChild("inner");
    inner.add<Canvas>().order = 1;
    Counted& own = counted(inner, {100, 100}, {0, -400});
    step();

    draw(canvas);
    EXPECT_EQ(plain.paints, 1);
    EXPECT_EQ(wide.paints, 1);
    EXPECT_EQ(faded.paints, 0) << "a group's alpha reaches its children";
    EXPECT_EQ(own.paints, 0) << "an inner canvas draws in its own order, not in the outer one's";
    // The count was still 0 after the outer draw, so the 1 comes from the inner canvas alone.
    draw(inner);
    EXPECT_EQ(own.paints, 1);

    EXPECT_EQ(hit(canvas, centreOf(plain.object())), &plain.object());
    EXPECT_EQ(hit(canvas, centreOf(wide.object())), &wide.object());
    EXPECT_EQ(hit(canvas, centreOf(wide.object()) + Vec2(250, 0)), nullptr) << "outside the mask";
    EXPECT_EQ(hit(canvas, centreOf(faded.object())), nullptr) << "the group lets touches through";
    EXPECT_EQ(hit(canvas, centreOf(own.object())), nullptr);
    EXPECT_EQ(hit(inner, centreOf(own.object())), &own.object());
}

}  // namespace
}  // namespace engine
