/*
 * Runs coroutines on an actor and reads from its trace how far each one got. A routine runs at
 * once up to its first wait, and later steps carry it on.
 */
#include "tests/support/world_test_base.h"

namespace engine {
namespace {

struct Actor : Component {
    Routine first(std::string word) {
        trace += word;
        co_await nextFrame();
        // Replaces the handle of the very routine that is running. It goes on to its next wait and
        // ends there.
        switchRoutine(state, second());
        trace += word;  // Its frame outlives the last handle.
        co_await nextFrame();
        trace += "never";
    }
    Routine second() {
        trace += "B";
        co_await seconds(1);
        trace += "C";
    }
    Routine outer() {
        co_await second();
        trace += "D";
        co_await endOfFrame();
        trace += "E";
    }
    Routine failing() {
        co_await nextFrame();
        object().child("missing");
    }
    Routine awaitsFailing() {
        co_await failing();
        trace += "never";
    }

    Routine state;
    std::string trace;
};

struct Routines : support::WorldTest {
    Actor& actor = Object::create("actor").add<Actor>();
};

TEST_F(Routines, OneMayReplaceItselfWhileItRuns) {
    // Long enough that common string implementations keep it on the heap, not inside the object.
    const std::string word(40, 'a');
    actor.switchRoutine(actor.state, actor.first(word));
    EXPECT_EQ(actor.trace, word);
    step(100);
    EXPECT_EQ(actor.trace, word + "B" + word + "C");
    EXPECT_TRUE(actor.state.finished());
}

TEST_F(Routines, AStoppedOneResumesWithoutWaitingOutItsWait) {
    actor.switchRoutine(actor.state, actor.outer());
    actor.stopRoutine(actor.state);
    step(100);
    EXPECT_EQ(actor.trace, "B");
    actor.startRoutine(actor.state);
    // Starting it again ends the one second wait at once, and it runs on to the end of frame wait.
    EXPECT_EQ(actor.trace, "BCD");
}

TEST_F(Routines, ASecondIsSixtyStepsOfScaledTime) {
    actor.startRoutine(actor.outer());
    step(30);
    Time::scale = 0;
    step(100);
    Time::scale = 1;
    // The 30 steps before the pause and these 29 make 59; the paused ones count for nothing.
    step(29);
    EXPECT_EQ(actor.trace, "B");
    step();
    EXPECT_EQ(actor.trace, "BCDE");
}

TEST_F(Routines, DeactivatingEndsThemButDisablingDoesNot) {
    actor.startRoutine(actor.second());
    actor.setEnabled(false);
    step(60);
    actor.startRoutine(actor.second());
    actor.object().setActive(false);
    actor.object().setActive(true);
    step(100);
    // The first routine finishes while disabled. The second is ended by the deactivation and does
    // not come back with the object.
    EXPECT_EQ(actor.trace, "BCB");
}

TEST_F(Routines, AFaultEndsTheRoutineAndThoseThatAwaitIt) {
    actor.switchRoutine(actor.state, actor.awaitsFailing());
    step(5);
    // Two routines end, but the fault is counted once.
    EXPECT_EQ(takeFaults(), 1);
    EXPECT_EQ(actor.trace, "");
    EXPECT_TRUE(actor.state.finished());
}

}  // namespace
}  // namespace engine
