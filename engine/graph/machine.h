#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>

#include "engine/core/object.h"
#include "engine/graph/variable.h"

/// Small state machines, built in code and attached to objects.
///
///     auto& machine = box.add<graph::Machine>("Gifts");
///     const auto count = machine.variable<int>("count");
///     const auto row = machine.variable<int>("row");
///
///     machine.state("Fetch").then("Rows").add<FetchGifts>().giftCount = count;
///     machine.state("Rows").forEach(count, row, "Row").then("Idle");
///     machine.state("Row").call([=] { addRow(*row); }).then("Rows");
///     machine.state("Idle").on("RELOAD", "Fetch");
namespace engine::graph {

class Machine;

/// The event that a state raises when its last action has finished.
inline constexpr std::string_view kFinished = "FINISHED";

/// One step of a state's work. It lives as long as its machine and is run anew each time its state is entered.
class Action : public Trackable {
public:
    Machine& machine() const { return *machine_; }
    /// The object that carries the machine.
    Object& owner() const;

    std::string describe() const override;

protected:
    /// Its turn has come.
    virtual void onEnter() {}
    /// Straight after `onEnter`, and then once a step until it finishes.
    virtual void onUpdate() {}
    /// Its state is left, whether it had finished or not.
    virtual void onExit() {}
    /// The machine is about to enter its first state, or to take one of the transitions of `Machine::on`.
    virtual void onStartOver() {}

    /// Lets the state's next action begin: at once from `onEnter` or `onUpdate`, and otherwise in the next update.
    void finish() { finished_ = true; }

private:
    friend class Machine;
    friend class State;

    Machine* machine_ = nullptr;
    bool finished_ = false;
};

/// Actions that run one after another, and the events that lead away from them.
class State {
public:
    State(Machine& machine, std::string name) : machine_(machine), name_(std::move(name)) {}

    /// Appends an action and returns it, so that its fields can be set.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& action = *made;
        actions_.push_back(std::move(made));
        actions_.back()->machine_ = &machine_;
        return action;
    }

    /// Leaves for `target` on that event.
    State& on(std::string_view event, std::string target);
    /// Leaves for `target` when every action has finished.
    State& then(std::string target) { return on(kFinished, std::move(target)); }

    // ---- Stock actions

    /// Calls `work`, which may hold on to the machine's object and what lies below it.
    State& call(std::function<void()> work);
    /// Waits for scaled seconds.
    State& wait(float seconds);
    /// Leaves for `target` if `condition` holds, and otherwise goes on.
    State& branch(std::function<bool()> condition, std::string target);
    /// Sets `index` to the next of 0 to `count` - 1 and leaves for `body`, which leads back here when it is done.
    /// After the last one it goes on, ready to start over.
    State& forEach(Variable<int> count, Variable<int> index, std::string body);

private:
    friend class Machine;

    Machine& machine_;
    std::string name_;
    std::vector<std::unique_ptr<Action>> actions_;
    std::map<std::string, std::string, std::less<>> transitions_;
};

/// Runs a graph. It enters its first state in its first update, and again each time it is enabled anew.
///
/// Whatever does not have to wait happens within one step, so a loop over a list builds every row at once.
class Machine : public Component {
public:
    explicit Machine(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    /// The state of that name, made on first use.
    State& state(std::string_view name);

    /// Leaves for `target` on that event from every state that has no transition of its own for it. Loops that
    /// are under way are given up.
    void on(std::string_view event, std::string target);

    /// The variable of that name, made on first use. Asking for it as another type is a fault.
    template <class T>
    Variable<T> variable(const std::string& name) {
        const auto* found = std::any_cast<Variable<T>>(&variables_.try_emplace(name, Variable<T>()).first->second);
        if (!found) throw Fault("the variable " + name + " has another type");
        return *found;
    }

    /// Takes the current state's transition for `event`, if it has one: at once, or from inside an action as soon as
    /// that has returned. A machine that is about to enter its first state keeps the event; a disabled one drops it.
    void send(std::string_view event);

    /// A callback that sends `event`, for a button or a dialog.
    Callback<> sender(std::string event);

    /// For actions: leaves for the state of that name.
    void go(std::string target) { target_ = std::move(target); }

    /// Empty while it is not running.
    std::string_view currentState() const { return current_ ? current_->name_ : std::string_view(); }

private:
    void update() override { run(true); }
    void onDisable() override;

    void run(bool newStep);
    bool advance(bool& mayUpdate);
    void take(const std::string& event);
    void enter(const std::string& name);
    void leave();
    void startOver(const std::string& first);

    std::string name_;
    std::deque<State> states_;
    std::map<std::string, std::string, std::less<>> transitions_;
    std::map<std::string, std::any> variables_;

    State* current_ = nullptr;
    /// How many of the current state's actions have begun.
    size_t begun_ = 0;
    bool stateFinished_ = false;
    std::string target_;
    std::deque<std::string> events_;
    bool running_ = false;
};

}  // namespace engine::graph
