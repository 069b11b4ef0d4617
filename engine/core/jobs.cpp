/*
 * Runs queued work on up to six threads and hands the results to the main thread, or, in lockstep,
 * runs submitted work on the main thread at a fixed delay. `submit` keeps its jobs in `pending`, a
 * list whose nodes never move, so the pool can hold plain pointers to them. `deliverJobs` polls
 * their `performed` flags and calls `done` or reports the failure. The pool's mutex guards the
 * queue, the busy lanes and the waiting; `pending` and the lockstep fields have no lock and belong
 * to the main thread.
 */
#include "engine/core/jobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <list>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/core/internal.h"
#include "engine/core/step_time.h"

namespace engine {
namespace {

constexpr size_t kWorkers = 6;

struct Job {
    void perform() {
        try {
            work();
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }

    std::function<void()> work;
    std::string lane;
    std::optional<std::string> failure;
    std::atomic<bool> performed = false;

    // The main thread's own.
    Callback<> done;
    // Stays 0 for a job given to the pool; otherwise the first frame in which a lockstep job may
    // report.
    uint64_t dueFrame = 0;
};

class Pool {
public:
    void push(Job& job) {
        std::scoped_lock lock(mutex_);
        queue_.push_back(&job);
        if (threads_.size() < kWorkers) threads_.emplace_back([this] { serve(); });
        changed_.notify_one();
    }

    /// Takes the job back if no worker has started it.
    bool takeBack(Job& job) {
        std::scoped_lock lock(mutex_);
        const auto queued = std::ranges::find(queue_, &job);
        if (queued == queue_.end()) return false;
        queue_.erase(queued);
        return true;
    }

    void waitFor(const Job& job) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return job.performed.load(); });
    }

    /// Lets the jobs under way finish and drops the rest.
    void stop() {
        {
            std::scoped_lock lock(mutex_);
            stopping_ = true;
            queue_.clear();
        }
        changed_.notify_all();
        for (auto& thread : threads_) thread.join();
        threads_.clear();
        // All threads are joined by now, so a later `push` can start new ones.
        stopping_ = false;
    }

private:
    void serve() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            // The oldest job whose lane is free goes first, so a lane keeps its order while other
            // jobs may overtake it. The empty lane is never marked busy.
            const auto next = std::ranges::find_if(queue_, [&](Job* job) { return !busyLanes_.contains(job->lane); });
            if (next == queue_.end()) {
                changed_.wait(lock);
                continue;
            }
            Job& job = **next;
            queue_.erase(next);
            if (!job.lane.empty()) busyLanes_.insert(job.lane);
            lock.unlock();
            job.perform();
            lock.lock();
            busyLanes_.erase(job.lane);
            // This has to be the last use of `job`: once the flag is true, the main thread may
            // free the job at any moment. It also makes `failure` visible there.
            job.performed = true;
            changed_.notify_one();
            finished_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::condition_variable finished_;
    std::deque<Job*> queue_;
    std::set<std::string> busyLanes_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

struct Jobs {
    Pool pool;
    std::list<Job> pending;
    std::optional<int> lockstepLatency;
    std::chrono::nanoseconds lockstepWork{0};
};

Jobs& theJobs() {
    static auto& instance = *new Jobs;
    return instance;
}

}  // namespace

void jobs::submit(std::function<void()> work, Callback<> done, std::string_view lane) {
    Jobs& all = theJobs();
    Job& job = all.pending.emplace_back();
    job.work = std::move(work);
    job.done = std::move(done);
    job.lane = lane;
    if (all.lockstepLatency) {
        // With a latency of 2, a job submitted in frame 10 is due in frame 13. The 1 keeps the
        // value from being 0 even in frame 0 without latency.
        job.dueFrame = Time::frame() + 1 + *all.lockstepLatency;
    } else {
        all.pool.push(job);
    }
}

void jobs::forEach(size_t count, const std::function<void(size_t)>& work, const std::function<void(size_t)>& then) {
    Pool& pool = theJobs().pool;
    std::deque<Job> pieces(count);
    for (size_t i = 0; i < count; ++i) {
        pieces[i].work = [&work, i] { work(i); };
        if (i > 0) pool.push(pieces[i]);
    }
    // Every piece is waited for even after a failure, since those on workers refer to what lives in this call.
    std::exception_ptr failure;
    const auto guarded = [&](const std::function<void()>& step) {
        try {
            step();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    };
    for (size_t i = 0; i < count; ++i) {
        Job& piece = pieces[i];
        // Piece 0 was never queued, so this thread has work at once. A later piece is either taken
        // back and done here, or already with a worker and waited for.
        if (i == 0 || pool.takeBack(piece)) {
            guarded(piece.work);
            piece.performed = true;
        } else {
            pool.waitFor(piece);
            // A worker keeps only the message, so its exception arrives as a `runtime_error`,
            // while a piece done here keeps its own type.
            if (piece.failure && !failure) failure = std::make_exception_ptr(std::runtime_error(*piece.failure));
        }
        if (then && !failure) guarded([&] { then(i); });
    }
    if (failure) std::rethrow_exception(failure);
}

void jobs::runInLockstep(int latency) { theJobs().lockstepLatency = latency; }

std::chrono::nanoseconds jobs::lockstepWork() { return theJobs().lockstepWork; }

bool jobs::waitInLockstep(const std::function<void()>& wait) {
    if (!theJobs().lockstepLatency) return false;
    const auto start = std::chrono::steady_clock::now();
    wait();
    theJobs().lockstepWork += std::chrono::steady_clock::now() - start;
    return true;
}

bool jobs::busy() { return !theJobs().pending.empty(); }

void internal::deliverJobs() {
    auto& pending = theJobs().pending;
    std::list<Job> finished;
    // A lane's jobs report in order even if a later one ends while this walks the list.
    std::set<std::string_view> waitingLanes;
    for (auto next = pending.begin(); next != pending.end();) {
        const auto job = next++;
        // A lockstep job is performed at the first delivery after its submission, then stays in
        // `pending` until its frame comes.
        if (job->dueFrame && !job->performed.exchange(true)) {
            const auto start = std::chrono::steady_clock::now();
            job->perform();
            theJobs().lockstepWork += std::chrono::steady_clock::now() - start;
        }
        if (job->performed && job->dueFrame <= Time::frame() && !waitingLanes.contains(job->lane)) {
            finished.splice(finished.end(), pending, job);
        } else if (!job->lane.empty()) {
            waitingLanes.insert(job->lane);
        }
    }
    // The finished jobs have left `pending` before any callback runs, so `done` can submit new
    // jobs without disturbing the walk above.
    for (Job& job : finished) {
        if (job.failure) {
            faults::report("a background job", *job.failure);
        } else {
            job.done();
        }
    }
}

void internal::stopJobs() {
    // Workers must be joined before the list is cleared, because they still use the jobs in it.
    theJobs().pool.stop();
    theJobs().pending.clear();
}

}  // namespace engine
