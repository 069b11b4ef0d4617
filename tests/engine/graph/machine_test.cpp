/*
 * Builds small state graphs and drives them by steps and events. Actions of a state run in turn,
 * and a graph moves on through states within one step until something waits.
 */
#include "engine/graph/machine.h"

#include "tests/support/world_test_base.h"

namespace engine::graph {
namespace {

using testing::ElementsAre;

/// Never finishes.
struct Busy : Action {
    void onUpdate() override { ++updates; }
    void onExit() override { ++exits; }

    int updates = 0;
    int exits = 0;
};

class MachineTest : public support::WorldTest {
protected:
    Object& object = Object::create("Graph");
    Machine& machine = object.add<Machine>("Main");
};

TEST_F(MachineTest, RunsActionsInTurnAndLoopsWithinAStep) {
    const auto count = machine.variable<int>("count");
    const auto row = machine.variable<int>("row");
    std::vector<int> rows;
    machine.state("Fetch").wait(0.5f).call([=] { *count = 4; }).then("Rows");
    machine.state("Rows").forEach(count, row, "Row").then("Idle");
    // Row 1 goes back to the loop before its number is noted, which leaves 0, 2 and 3.
    machine.state("Row").branch([=] { return *row == 1; }, "Rows").call([&] { rows.push_back(*row); }).then("Rows");
    machine.state("Idle").on("AGAIN", "Rows");

    step(30);
    EXPECT_EQ(machine.currentState(), "Fetch");
    step();
    EXPECT_THAT(rows, ElementsAre(0, 2, 3));

    *machine.variable<int>("count") = 1;
    machine.sender("AGAIN")();
    EXPECT_THAT(rows, ElementsAre(0, 2, 3, 0));
    EXPECT_EQ(machine.currentState(), "Idle");
}

TEST_F(MachineTest, EventsInterruptAndEnablingStartsOver) {
    Busy& busy = machine.state("Work").on("STOP", "Rest").add<Busy>();
    // Sent from within an action: Rest has no answer of its own, so the machine's applies, and the
    // rest of the state is skipped.
    machine.state("Rest").call([&] { machine.send("STOP"); }).call([] { ADD_FAILURE(); });
    machine.state("Off");
    machine.on("STOP", "Off");

    step(3);
    machine.send("UNKNOWN");
    EXPECT_EQ(busy.updates, 3);
    machine.send("STOP");
    EXPECT_EQ(busy.exits, 1);
    EXPECT_EQ(machine.currentState(), "Off");

    object.setActive(false);
    machine.send("STOP");
    object.setActive(true);
    step();
    EXPECT_EQ(machine.currentState(), "Work");
}

TEST_F(MachineTest, ALoopThatIsBrokenOffStartsOver) {
    const auto row = machine.variable<int>("row");
    machine.state("Rows").forEach(5, row, "Row");
    machine.state("Row").wait(0.1f).then("Rows");
    machine.on("RELOAD", "Rows");
    step(15);
    // Each row waits six steps, so after 15 the third is under way.
    EXPECT_EQ(*row, 2);
    // Coming back from the row's state would go on with row 3; an event begins again at 0.
    machine.send("RELOAD");
    EXPECT_EQ(*row, 0);
}

TEST_F(MachineTest, AnActionMayHideItsOwnMachine) {
    machine.state("Close").call([&] { object.setActive(false); }).call([] { ADD_FAILURE(); });
    step(2);
    EXPECT_EQ(machine.currentState(), "");
}

TEST_F(MachineTest, AGraphThatNeverWaitsIsAFaultAndStops) {
    machine.state("Round").then("Round");
    step(3);
    // One fault for three steps, as the machine does not run again after it.
    EXPECT_EQ(takeFaults(), 1);
}

}  // namespace
}  // namespace engine::graph
