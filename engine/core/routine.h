#pragma once

#include <coroutine>
#include <exception>
#include <memory>

namespace engine {

class Component;
struct RoutineState;

/// What a routine waits for; made by the functions below.
struct Wait {
    enum class Kind { Frames, Seconds, EndOfFrame };
    Kind kind = Kind::Frames;
    float amount = 0;
};

inline Wait nextFrame() { return {Wait::Kind::Frames, 1}; }
inline Wait frames(int count) { return {Wait::Kind::Frames, static_cast<float>(count)}; }
/// Scaled seconds, and at least until the next step.
inline Wait seconds(float duration) { return {Wait::Kind::Seconds, duration}; }
/// Until everything else in this step is done, destruction included.
inline Wait endOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// Work that goes on over several steps: a coroutine that a component starts with `startRoutine`.
///
///     Routine leave() {
///         while (!header->initflag) co_await nextFrame();
///         co_await fadeOut();  // another routine, run to its end as part of this one
///         co_await seconds(2);
///     }
///
/// Calling the function runs nothing yet. A `Routine` is a shared handle: keep one in a field to stop it, and start
/// it again to go on from where it stopped. Take parameters by value, and never make a capturing lambda a coroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(const Routine& inner);

        RoutineState* state = nullptr;
    };

    Routine() = default;

    /// Whether this names a routine at all.
    explicit operator bool() const { return state_ != nullptr; }

    /// Started, and neither stopped nor finished.
    bool running() const;

    bool finished() const;

private:
    friend class Component;

    std::shared_ptr<RoutineState> state_;
};

}  // namespace engine
