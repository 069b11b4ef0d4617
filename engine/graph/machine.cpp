/*
 * Runs a graph one move at a time. `update` and `send` both go through `run`, which repeats
 * `advance` until nothing is left to do without waiting. A move serves the first that applies: a
 * target set by `go`, a queued event, the action under way, the next action, the finished event.
 * Changes of state go through `enter`, and `leave` ends the actions that had begun.
 */
#include "engine/graph/machine.h"

#include <utility>

namespace engine::graph {
namespace {

// Far more than any list needs; a graph that gets here goes round in circles without waiting.
constexpr int kMostMovesAtOnce = 1'000'000;

}  // namespace

Object& Action::owner() const { return machine_->object(); }

std::string Action::describe() const { return typeName(typeid(*this)) + " of " + machine_->describe(); }

State& State::on(std::string_view event, std::string target) {
    transitions_[std::string(event)] = std::move(target);
    return *this;
}

State& Machine::state(std::string_view name) {
    const auto found = std::ranges::find(states_, name, &State::name_);
    // Growing a deque at its end moves no elements, so `current_` and references handed out
    // earlier stay valid.
    return found != states_.end() ? *found : states_.emplace_back(*this, std::string(name));
}

void Machine::on(std::string_view event, std::string target) { transitions_[std::string(event)] = std::move(target); }

void Machine::send(std::string_view event) {
    if (!live()) return;
    events_.emplace_back(event);
    if (current_) run(false);
}

Callback<> Machine::sender(std::string event) {
    return {this, [this, event = std::move(event)] { send(event); }};
}

void Machine::onDisable() {
    leave();
    events_.clear();
    target_.clear();
}

void Machine::run(bool newStep) {
    // An action that sends an event gets here again; a nested loop could leave the state while
    // that action is still running.
    if (std::exchange(running_, true)) return;
    guarded(*this, [&] {
        if (!current_ && !states_.empty()) startOver(states_.front().name_);
        // Allows one `onUpdate` for an action already under way. `send` passes false, so events
        // don't make a waiting action update more than once a step.
        bool mayUpdate = newStep;
        for (int moves = 0; current_ && advance(mayUpdate); ++moves) {
            if (moves < kMostMovesAtOnce) continue;
            // Comes before the throw, so that the next update doesn't go round the same circle.
            setEnabled(false);
            throw Fault("the graph " + name_ + " never waits");
        }
    });
    running_ = false;
}

void Machine::startOver(const std::string& first) {
    for (const State& state : states_) {
        for (const auto& action : state.actions_) action->onStartOver();
    }
    enter(first);
}

// Makes one move, and says whether there was one to make.
bool Machine::advance(bool& mayUpdate) {
    const auto& actions = current_->actions_;
    Action* action = begun_ > 0 && !actions[begun_ - 1]->finished_ ? actions[begun_ - 1].get() : nullptr;

    // The target is emptied before `enter`, which throws on an unknown name, so a bad one isn't
    // tried again.
    if (!target_.empty()) {
        enter(std::exchange(target_, {}));
    } else if (!events_.empty()) {
        const std::string event = std::move(events_.front());
        events_.pop_front();
        take(event);
    } else if (action) {
        if (!std::exchange(mayUpdate, false)) return false;
        guarded(*action, [&] { action->onUpdate(); });
    } else if (begun_ < actions.size()) {
        action = actions[begun_++].get();
        // Clears what an earlier visit left, and does so before `onEnter`, which may itself finish
        // the action.
        action->finished_ = false;
        mayUpdate = true;
        guarded(*action, [&] { action->onEnter(); });
    } else if (!std::exchange(stateFinished_, true)) {
        take(std::string(kFinished));
    } else {
        return false;
    }
    return true;
}

// The state's own transition wins over a general one; an event that neither knows is dropped.
void Machine::take(const std::string& event) {
    if (const auto own = current_->transitions_.find(event); own != current_->transitions_.end()) {
        enter(own->second);
    } else if (const auto general = transitions_.find(event); general != transitions_.end()) {
        startOver(general->second);
    }
}

void Machine::enter(const std::string& name) {
    const auto found = std::ranges::find(states_, name, &State::name_);
    if (found == states_.end()) throw Fault("the graph " + name_ + " has no state " + name);
    leave();
    if (live()) current_ = &*found;
}

// The fields are reset before any `onExit` runs, so one that disables the machine finds nothing
// more to leave.
void Machine::leave() {
    const State* state = std::exchange(current_, nullptr);
    const size_t begun = std::exchange(begun_, 0);
    stateFinished_ = false;
    for (size_t i = 0; i < begun; ++i) guarded(*state->actions_[i], [&] { state->actions_[i]->onExit(); });
}

}  // namespace engine::graph
