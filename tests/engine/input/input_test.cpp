/*
 * Posts input events and checks which step shows them. Events that arrive together are spread out,
 * so that no press, release or key is lost or overtaken.
 */
#include "engine/input/input.h"

#include "tests/support/world_test_base.h"

namespace engine {
namespace {

using platform::PointerEvent;
using enum PointerEvent::Kind;
using InputTest = support::WorldTest;

TEST_F(InputTest, SpreadsGesturesThatArriveTogetherOverSteps) {
    for (const PointerEvent& event : {PointerEvent{Down, 0, {1, 0}},
                                      {Move, 0, {3, 0}},
                                      {Move, 0, {6, 0}},
                                      {Up, 0, {6, 0}},
                                      {Down, 0, {9, 0}},
                                      {Up, 0, {9, 0}}}) {
        input::post(event);
    }
    std::vector<std::string> seen;
    while (input::pending()) {
        step();
        seen.push_back(fmt::format("{} at {} by {}",
                                   input::pointerDown() ? "down"
                                   : input::pointerUp() ? "up"
                                                        : "held",
                                   input::pointerPosition().x, input::touches()[0].delta.x));
    }
    // The two moves merge into one step, from 1 to 6, while each press and release gets a step of
    // its own.
    EXPECT_THAT(seen, testing::ElementsAre("down at 1 by 0", "held at 6 by 5", "up at 6 by 0", "down at 9 by 0",
                                           "up at 9 by 0"));
    // An ended touch is still listed in the step that ends it and is gone in the next.
    step();
    EXPECT_TRUE(input::touches().empty());
}

TEST_F(InputTest, ASecondTouchIsNotThePointer) {
    input::post(PointerEvent{Down, 0, {1, 1}});
    input::post(PointerEvent{Down, 1, {9, 9}});
    input::post(PointerEvent{Up, 1, {8, 8}});
    // The second finger's press and release need a step each.
    step(2);
    ASSERT_EQ(input::touches().size(), 2u);
    EXPECT_EQ(input::touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input::touches()[1].phase, TouchPhase::Ended);
    EXPECT_TRUE(input::pointerHeld());
    EXPECT_EQ(input::pointerPosition(), Vec2(1, 1));
}

TEST_F(InputTest, KeepsKeysAndTextInOrder) {
    input::post(platform::CompositionEvent{"か"});
    step();
    EXPECT_EQ(input::composition(), "か");

    input::post(platform::TextEvent{"蚊"});
    input::post(platform::KeyEvent{Key::Backspace});
    input::post(platform::TextEvent{"b"});
    step();
    // The finished text replaces the composition; joined, the two would show any leftover of it.
    EXPECT_EQ(input::typedText() + input::composition(), "蚊");
    EXPECT_TRUE(input::keys().empty());
    step();
    EXPECT_TRUE(input::keyPressed(Key::Backspace));
    // The "b" came after the key and must wait, or the Backspace would seem to follow it.
    EXPECT_EQ(input::typedText(), "");
}

}  // namespace
}  // namespace engine
