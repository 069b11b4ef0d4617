/*
 * Supplies the ready-made actions that `State` appends to itself. Those that lead elsewhere only
 * set a target with `go`, which the machine follows once the action has returned.
 */
#include "engine/core/step_time.h"
#include "engine/graph/machine.h"

namespace engine::graph {
namespace {

class Call : public Action {
public:
    explicit Call(std::function<void()> work) : work_(std::move(work)) {}

private:
    void onEnter() override {
        // Comes first, so that the action counts as finished even if `work_` throws.
        finish();
        work_();
    }

    std::function<void()> work_;
};

class Pause : public Action {
public:
    explicit Pause(float seconds) : seconds_(seconds) {}

private:
    // The hundredth of a step taken off absorbs rounding: 0.5 s begun at step 10 ends at step 40,
    // even if the sum lands a hair above that step's time.
    void onEnter() override { end_ = Time::now() + seconds_ - Time::kStep / 100; }
    void onUpdate() override {
        if (Time::now() >= end_) finish();
    }

    float seconds_;
    double end_ = 0;
};

// Makes one pass per entry of its state, so `next_` has to outlive leaving it. With a count of 2,
// the first two entries go to the body with 0 and 1; the third resets `next_` and sets no target,
// so the state goes on.
class ForEach : public Action {
public:
    ForEach(Variable<int> count, Variable<int> index, std::string body)
        : count_(std::move(count)), index_(std::move(index)), body_(std::move(body)) {}

private:
    void onStartOver() override { next_ = 0; }
    void onEnter() override {
        if (next_ < *count_) {
            *index_ = next_++;
            machine().go(body_);
        } else {
            next_ = 0;
        }
        finish();
    }

    Variable<int> count_;
    Variable<int> index_;
    std::string body_;
    int next_ = 0;
};

}  // namespace

State& State::call(std::function<void()> work) {
    add<Call>(std::move(work));
    return *this;
}

State& State::wait(float seconds) {
    add<Pause>(seconds);
    return *this;
}

State& State::branch(std::function<bool()> condition, std::string target) {
    return call([&machine = machine_, condition = std::move(condition), target = std::move(target)] {
        if (condition()) machine.go(target);
    });
}

State& State::forEach(Variable<int> count, Variable<int> index, std::string body) {
    add<ForEach>(std::move(count), std::move(index), std::move(body));
    return *this;
}

}  // namespace engine::graph
