/*
 * Fires a single particle, once before a camera and once on a canvas, and compares the drawn
 * pixels with where it should be.
 */
#include "engine/effects/particles.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "tests/support/pixels.h"
#include "tests/support/world_test_base.h"

namespace engine {
namespace {

using ParticlesTest = support::WorldTest;

Rect ink() { return support::inkOf(captureScreen(), {0, 0, 0, 255}); }

/// One square that flies upward by twice its size in a second.
ParticleSystem& rocket(Object& object, float size) {
    auto& system = object.add<ParticleSystem>();
    system.burst = 1;
    system.duration = 0.1f;
    system.direction = {90, 90};
    system.size = {size, size};
    system.speed = {2 * size, 2 * size};
    return system;
}

TEST_F(ParticlesTest, FliesAndEndsUnderACameraAndOnACanvas) {
    // Makes one world unit 100 pixels, so a size of 1 here matches 100 on the canvas.
    Object::create("Camera").add<Camera>().orthographicSize = kScreenHeight / 200;
    Object& canvas = Canvas::cover(Object::create("Canvas")).object();
    for (const bool onCanvas : {false, true}) {
        const auto& system = onCanvas ? rocket(canvas.addChild("Effect"), 100) : rocket(Object::create("Effect"), 1);
        step(30);
        // Half a second at 200 pixels a second is 100 pixels up.
        EXPECT_EQ(ink(), Rect::around(kScreenSize / 2.f + Vec2(0, 100), Vec2(100))) << onCanvas;
        EXPECT_TRUE(system.playing());
        // Just past one second in all; the screen must be empty again before the second round.
        step(32);
        EXPECT_TRUE(ink().empty());
        EXPECT_FALSE(system.playing());
    }
}

}  // namespace
}  // namespace engine
