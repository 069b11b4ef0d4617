/*
 * Runs tweens on a stepped clock and compares the values they reach after a counted number of
 * frames. The expected numbers fit 60 steps to the second and a default length of one second, so a
 * change to either shifts the step counts here. Completions are tallied through one shared
 * callback.
 */
#include "engine/tween/tween.h"

#include "tests/support/world_test_base.h"

namespace engine {
namespace {

class TweenTest : public support::WorldTest {
protected:
    Object& object = Object::create("Tweened");
    Trackable listener;
    int completions = 0;
    Callback<> count{&listener, [this] { ++completions; }};
};

TEST_F(TweenTest, ValueWaitsOutItsDelayAndEndsExactly) {
    std::vector<float> values;
    tween::value(object, 10, 70, {&listener, [&](float value) { values.push_back(value); }},
                 {.delay = 0.5f, .ease = Ease::Linear, .done = count});
    step(30);
    EXPECT_TRUE(values.empty());
    // The delay of 0.5 s used up the 30 steps before; 59 of the 60 moving steps give 10 + 60 *
    // 59/60 = 69.
    step(59);
    EXPECT_NEAR(values.back(), 69, 1e-3);
    EXPECT_EQ(completions, 0);
    step(10);
    EXPECT_EQ(values.size(), 60u);
    EXPECT_EQ(values.back(), 70);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, FromAppliesAtOnceAndHoldsWhileInactiveOrTimeStands) {
    object.localScale = Vec3(2);
    tween::scaleFrom(object, {0, 0, 2}, {.time = 0.3f, .ease = Ease::Spring});
    EXPECT_EQ(object.localScale, Vec3(0, 0, 2));

    object.setActive(false);
    step(30);
    object.setActive(true);
    Time::scale = 0;
    step(30);
    EXPECT_EQ(object.localScale, Vec3(0, 0, 2));

    Time::scale = 1;
    // 0.3 s is 18 steps, so the inactive and the time-stopped steps must not have used up any of
    // them.
    step(18);
    EXPECT_EQ(object.localScale, Vec3(2));
    EXPECT_FALSE(tween::running(object));
}

TEST_F(TweenTest, ReplacesOnlyItsOwnKindAndAPunchLeavesNoTrace) {
    tween::moveTo(object, {100, 0, 0}, {.done = count});
    tween::rotateBy(object, {0, 0, 450});
    for (int i = 0; i < 5; ++i) {
        // Restarted in mid-punch, it must still come back to a scale of 1 and not to the swollen
        // one it finds.
        tween::punchScale(object, {0.4f, 0.4f, 0});
        step(3);
        EXPECT_GT(object.localScale.x, 1.1f);
    }
    tween::moveTo(object, {0, 50, 0});
    step(60);
    EXPECT_EQ(object.localPosition(), Vec3(0, 50, 0));
    EXPECT_EQ(object.localScale, Vec3(1));
    EXPECT_NEAR(object.localEuler().z, 90, 0.01);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, PingPongsInTheWorldAtASpeed) {
    object.setLocalPosition({0, 100, 0});
    Object& child = object.addChild("Child");
    tween::moveYTo(child, 130,
                   {.speed = 60, .loop = tween::Loop::PingPong, .space = tween::Space::World, .done = count});
    // 30 units at 60 a second take 30 steps each way, and done runs at both ends. The parent
    // stands at 100, so world 130 is local 30.
    step(30);
    EXPECT_FLOAT_EQ(child.localPosition().y, 30);
    step(30);
    EXPECT_FLOAT_EQ(child.localPosition().y, 0);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, SurvivesTheDeathOfItsObjectAndOfItsListener) {
    Object& mortal = Object::create("Mortal");
    const auto dying = tween::moveBy(mortal, {1, 0, 0}, {.done = count});
    // The setter destroys its own listener, yet the tween belongs to the other object and runs on;
    // its done is bound to the dead listener and must stay silent.
    const auto orphaned =
        tween::value(object, 0, 1, {&mortal, [&] { mortal.destroy(); }}, {.done = {&mortal, [this] { count(); }}});
    step();
    EXPECT_FALSE(dying.running());
    EXPECT_TRUE(orphaned.running());
    step(60);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace engine
