/*
 * Drives coroutines from a list of started routines. `startRoutine` runs one at once up to its
 * first wait, `co_await` records in its state what it waits for, and `runRoutines` resumes those
 * that are due. An awaited routine hangs on the `inner` of the one awaiting it and is not listed
 * for that, so the root stands for the whole chain. Stopping merely clears `started`; the sweep at
 * the end of `runRoutines` takes the routine off the list.
 */
#include "engine/core/routine.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/internal.h"
#include "engine/core/object.h"
#include "engine/core/step_time.h"
#include "platform/log.h"

namespace engine {

struct RoutineState {
    ~RoutineState() {
        if (frame) frame.destroy();
    }

    std::coroutine_handle<> frame;
    std::shared_ptr<RoutineState> inner;

    Wait::Kind waitsFor = Wait::Kind::Frames;
    uint64_t wakeFrame = 0;
    double wakeTime = 0;

    Ref<Component> owner;
    bool started = false;
    // A stopped routine stays listed until the next sweep, so this keeps a restart before then
    // from adding it twice.
    bool listed = false;
    bool executing = false;
    bool finished = false;
};

namespace {

using State = std::shared_ptr<RoutineState>;

std::vector<State>& scheduled() {
    static auto& list = *new std::vector<State>;
    return list;
}

const RoutineState& innermost(const RoutineState& state) { return state.inner ? innermost(*state.inner) : state; }

bool due(const RoutineState& routine, bool atEndOfFrame) {
    // Summed step times can fall slightly short: a wake time of 3.0 is already met at 2.999995.
    constexpr double kRounding = 1e-5;
    const RoutineState& waiting = innermost(routine);
    if (waiting.waitsFor == Wait::Kind::EndOfFrame) return atEndOfFrame;
    return !atEndOfFrame && Time::frame() >= waiting.wakeFrame && Time::now() + kRounding >= waiting.wakeTime;
}

// Runs `state` up to its next wait or its end. `root` is the started routine that it is a part of.
void resume(RoutineState& state, const RoutineState& root) {
    while (!state.finished) {
        if (state.inner) {
            resume(*state.inner, root);
            if (!state.inner->finished) return;
            // A finished inner routine lets the outer one go on in the same step, not the next.
            state.inner.reset();
            if (!root.started) return;
        }
        state.frame.resume();
        state.finished = state.frame.done();
        // A newly awaited `inner` is run at once by the next turn of the loop; a plain wait
        // returns.
        if (!state.inner || !root.started) return;
    }
}

// Takes the state by value: the routine may overwrite the last other handle to itself while it runs.
void advance(State state) {
    // Keeps `startRoutine` from resuming a coroutine that is already running, as when it restarts
    // itself.
    state->executing = true;
    bool failed = true;
    guarded(*state->owner, [&] {
        resume(*state, *state);
        failed = false;
    });
    state->executing = false;
    if (!failed && !state->finished) return;
    // A routine that threw counts as finished too, since its frame cannot be resumed.
    state->finished = true;
    state->started = false;
    state->inner.reset();
    std::exchange(state->frame, nullptr).destroy();
}

}  // namespace

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine.state_ = std::make_shared<RoutineState>();
    state = routine.state_.get();
    state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
    return routine;
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    state->waitsFor = wait.kind;
    // At least one frame: from frame 10, `frames(0)` wakes at 11 and `frames(3)` at 13.
    state->wakeFrame = Time::frame() + (wait.kind == Wait::Kind::Frames ? std::lround(std::max(wait.amount, 1.f)) : 1);
    state->wakeTime = wait.kind == Wait::Kind::Seconds ? Time::now() + wait.amount : 0;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const Routine& inner) {
    if (!inner || inner.running()) throw Fault("only a routine that is not running can be awaited");
    state->inner = inner.state_;
    return {};
}

bool Routine::running() const { return state_ && state_->started; }

bool Routine::finished() const { return state_ && state_->finished; }

void Component::startRoutine(Routine routine) {
    const State& state = routine.state_;
    if (!state || state->finished) return;
    if (!object().activeInHierarchy()) {
        platform::logs::debug("{} is not active, so its routine does not start", describe());
        return;
    }
    state->owner = this;
    state->started = true;
    hasRoutines_ = true;
    if (!std::exchange(state->listed, true)) scheduled().push_back(state);
    // Restarting a stopped routine drops the rest of its wait and goes on at once.
    if (!state->executing) advance(state);
}

void Component::stopRoutine(const Routine& routine) {
    if (routine.state_) routine.state_->started = false;
}

void Component::switchRoutine(Routine& slot, Routine next) {
    stopRoutine(slot);
    // Filled before the start, because the routine runs at once and may replace the slot itself.
    slot = next;
    startRoutine(std::move(next));
}

void Component::stopAllRoutines() {
    if (!std::exchange(hasRoutines_, false)) return;
    for (const State& state : scheduled()) {
        if (state->owner.get() == this) state->started = false;
    }
}

void internal::runRoutines(bool atEndOfFrame) {
    // Those started meanwhile have just run; indexing copes with the list growing.
    for (size_t i = 0, count = scheduled().size(); i < count; ++i) {
        // Not used after `advance`, which may grow the list and move its elements.
        const State& state = scheduled()[i];
        if (state->started && due(*state, atEndOfFrame)) advance(state);
    }
    std::erase_if(scheduled(), [](const State& state) {
        state->listed = state->started;
        return !state->listed;
    });
}

}  // namespace engine
