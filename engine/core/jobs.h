#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/callback.h"

/// Network, disk and decoding run on workers and hand their results back at the start of a step.
namespace engine::jobs {

/// Runs `work` on a worker and then `done` on the main thread. `work` must not touch the app's state: capture what it
/// needs by value. Jobs that name the same `lane` run one at a time, in order.
void submit(std::function<void()> work, Callback<> done = {}, std::string_view lane = {});

/// The same for work with a result, which `done` receives.
///
///     jobs::run([path] { return files::read(path); }, {this, &Loader::onRead});
template <class Work, class Result = std::invoke_result_t<Work&>>
void run(Work work, std::type_identity_t<Callback<Result>> done, std::string_view lane = {}) {
    struct Handover : Trackable {
        Callback<Result> done;
    };
    auto result = std::make_shared<std::optional<Result>>();
    auto handover = std::make_shared<Handover>();
    handover->done = std::move(done);
    submit([work = std::move(work), result]() mutable { result->emplace(work()); },
           {handover.get(), [handover, result] { handover->done(std::move(**result)); }}, lane);
}

/// Runs `work(0)` to `work(count - 1)` at once, on workers and on this thread, and returns when all are done; a failure
/// in any is thrown here. `then(i)`, if given, runs on this thread once the pieces up to `i` are done, in order, while
/// later ones may still be under way. This thread does the pieces that no worker has started by the time it comes to
/// them. For work whose result does not hang on which thread does which piece, which therefore runs so in lockstep too.
void forEach(size_t count, const std::function<void(size_t)>& work, const std::function<void(size_t)>& then = {});

/// Makes runs repeatable: from now on each job is done, in order, before the next step, and its result arrives
/// `latency` steps after that.
void runInLockstep(int latency);

/// How long the steps have spent, in lockstep, on work that is otherwise the workers'.
std::chrono::nanoseconds lockstepWork();

/// In lockstep, runs `wait`, which waits for work done elsewhere (such as the graphics driver's drawing), and counts
/// its time as the workers'. Otherwise does nothing. Tells which of the two happened.
bool waitInLockstep(const std::function<void()>& wait);

/// Whether a job has yet to report.
bool busy();

}  // namespace engine::jobs
