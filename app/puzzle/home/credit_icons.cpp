/*
 * Draws the credits as a row of hearts, with a small graph doing the drawing. CreditIconProcess
 * copies the credits and their maximum from StatusKeeper into the graph's variables in each frame.
 * The graph clears the row, adds one heart for each place up to the maximum, then watches until
 * the credits differ from those it drew, and starts again.
 */
#include "app/puzzle/home/credit_icons.h"

#include "app/frame/kit/kit.h"
#include "app/frame/state/status_keeper.h"

namespace app {
namespace {

constexpr float kHeart = 56;
// Leaves a gap of 4 between hearts.
constexpr float kHeartPitch = 60;

}  // namespace

void CreditIconProcess::start() {
    for (graph::Machine* machine : obj->all<graph::Machine>()) {
        logs::debug("{}", machine->name());
        FSMs.emplace_back(machine);
    }
    // Feeds the graphs at once, without waiting for the next frame.
    update();
}

void CreditIconProcess::update() {
    stamina = StatusKeeper::Stamina;
    for (const Ref<graph::Machine>& machine : FSMs) {
        if (machine->name() != FSMreferenceName) continue;
        *machine->variable<int>(VariableName) = stamina;
        *machine->variable<int>(StaminaMaxName) = StatusKeeper::StaminaMax;
    }
}

void buildCreditIcons(Object& parent, const Place& place) {
    Object& row = kit::group(parent, "Credits", place);
    Object& hearts = kit::group(row, "Hearts");
    Text& extra = kit::label(row, "Extra", at::right(0, 84), "", kit::kHeading.in(kit::kBadge).left());

    auto& feed = row.add<CreditIconProcess>();
    feed.obj = row;
    feed.FSMreferenceName = "CreditIcons";
    feed.VariableName = "stamina";
    feed.StaminaMaxName = "staminaMax";

    // The graph takes its name and its two fed variables from the feed's own fields, so both sides
    // agree. A name that differed would leave the graph unfed.
    auto& machine = row.add<graph::Machine>(feed.FSMreferenceName);
    const auto credits = machine.variable<int>(feed.VariableName);
    const auto most = machine.variable<int>(feed.StaminaMaxName);
    const auto drawn = machine.variable<int>("drawn");
    const auto index = machine.variable<int>("index");

    // Notes which number of credits is being drawn, for Watch to compare with.
    const auto clear = [=, &hearts, &extra] {
        hearts.destroyChildren();
        *drawn = *credits;
        // Credits above the maximum get no heart: 7 of 5 give five full hearts and "+2".
        extra.text = *credits > *most ? fmt::format("+{}", *credits - *most) : "";
    };
    const auto addHeart = [=, &hearts] {
        // With 3 credits of 5, places 0 to 2 are full, and 3 and 4 are empty.
        const bool full = *index < *credits;
        kit::picture(hearts, full ? "Full" : "Empty", at::midLeft(*index * kHeartPitch, Vec2(kHeart)),
                     full ? "Kit/credit" : "Puzzle/credit_empty");
    };
    machine.state("Clear").call(clear).then("Hearts");
    machine.state("Hearts").forEach(most, index, "Heart").then("Watch");
    machine.state("Heart").call(addHeart).then("Hearts");
    // The wait puts a step between two checks, so that the loop from Watch to itself does not spin
    // within one frame.
    machine.state("Watch").wait(Time::kStep).branch([=] { return *drawn != *credits; }, "Clear").then("Watch");
}

}  // namespace app
