/*
 * Runs tweens from one shared list, which a system in the Tweens phase advances. A function that
 * starts a tween builds a plan, a closure that reads the object and returns a Path, and hands it
 * to `launch`. The plan runs once the delay is over, or at once for the "from" kinds; its Path
 * then turns progress into written values. Stopping merely marks a tween, and `advanceAll` erases
 * it after its loop, so callbacks may start and stop tweens during a step.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <optional>

#include "engine/core/step_time.h"
#include "engine/core/world.h"

namespace engine::tween {
namespace {

// What a tween writes to. Apart from Value, a channel has one running tween per object, so
// `moveYTo` also stops a `moveXTo` under way.
enum class Channel { Value, Position, Scale, Rotation };

/// A tween's way, fixed when it begins.
struct Path {
    /// Sets what is tweened for a progress from 0 to 1, or a little outside.
    std::function<void(float)> apply;
    /// What `Options::speed` has to cover.
    float length = 0;
    bool punch = false;
};

// Sums of sixtieths must not miss a whole second by rounding.
constexpr double kTolerance = 1e-5;

// A fading sine: at 0.075, a quarter period, it is 2^-0.75, about 0.59. At 1 the formula would
// still leave about 0.0008, so the end is set to 0 to bring the object back exactly.
float punchCurve(float time) {
    constexpr float kPeriod = 0.3f;
    return time >= 1 ? 0 : std::exp2(-10 * time) * std::sin(glm::two_pi<float>() * time / kPeriod);
}

}  // namespace

struct Tween {
    bool running() const { return object && !ended; }

    // A plain tween stays where it is, but a punch goes back to its start, or the offset of its
    // last swing would remain.
    void stop() {
        if (running() && path && path->punch) path->apply(0);
        ended = true;
    }

    void advance() {
        clock += Time::delta();
        const double elapsed = clock - options.delay;
        if (elapsed <= kTolerance) return;
        // Planned this late so that the start is read after the delay, yet before the duration,
        // which may need the path's length.
        if (!path) path = plan();

        // A length of 6 at speed 2 takes 3 seconds. A length of 0 takes none and counts as at its
        // end, so nothing is divided by 0.
        const double duration = options.speed > 0 ? path->length / options.speed : options.time;
        const bool atEnd = elapsed + kTolerance >= duration;
        const float time = atEnd ? 1 : static_cast<float>(elapsed / duration);
        const float progress = path->punch ? punchCurve(time) : eased(options.ease, time);
        // The way back mirrors progress, not time, so it too starts fast with an easing-out curve:
        // the 0.75 of OutQuad at half time becomes 0.25.
        path->apply(backwards && !path->punch ? 1 - progress : progress);
        // The update just made may have stopped this tween; `done` is then not called.
        if (!atEnd || ended) return;

        // State is settled before `done` runs, so the callback sees a finished tween as not
        // running and can start its successor.
        ended = options.loop == Loop::None;
        backwards = options.loop == Loop::PingPong && !backwards;
        // Keeps what the step ran over: with delay 0.5 and duration 1, a clock of 1.52 becomes
        // 0.52, which is 0.02 into the next pass. The delay is thus waited out only once.
        clock -= duration;
        options.done();
    }

    Ref<Object> object;
    Channel channel = Channel::Value;
    Options options;
    std::function<Path()> plan;
    std::optional<Path> path;
    double clock = 0;
    bool backwards = false;
    bool ended = false;
};

namespace {

std::vector<std::shared_ptr<Tween>>& tweens() {
    static auto& list = *new std::vector<std::shared_ptr<Tween>>;
    return list;
}

void advanceAll() {
    // Those that a callback starts wait for the next step.
    for (size_t i = 0, count = tweens().size(); i < count; ++i) {
        // Indexed afresh each time, since a callback that starts a tween may make the vector
        // reallocate. The reference stays valid because the list's shared_ptr is not erased before
        // the loop ends.
        Tween& tween = *tweens()[i];
        if (tween.running() && tween.object->activeInHierarchy() && !tween.object->doomed()) tween.advance();
    }
    std::erase_if(tweens(), [](const auto& tween) { return !tween->running(); });
}

enum class Begin { AfterDelay, AtOnce };

Handle launch(Object& object, Channel channel, Options options, std::function<Path()> plan,
              Begin begin = Begin::AfterDelay) {
    world::addSystem(world::Phase::Tweens, advanceAll);
    // Comes before the new plan can run, so that a stopped punch is back at rest when the start is
    // read.
    if (channel != Channel::Value) {
        for (const auto& other : tweens()) {
            if (other->channel == channel && other->object.get() == &object) other->stop();
        }
    }
    auto tween = std::make_shared<Tween>(Tween{object, channel, std::move(options), std::move(plan)});
    // The start shows even while a delay runs, and the end is the value the object has now, not
    // after the delay.
    if (begin == Begin::AtOnce) {
        tween->path = tween->plan();
        tween->path->apply(0);
    }
    tweens().push_back(tween);
    return Handle(tween);
}

/// An object's position or scale. The object outlives every use, since a tween whose object is gone never runs.
struct Property {
    Vec3 get() const {
        if (channel == Channel::Scale) return object->localScale;
        return space == Space::World ? object->position() : object->localPosition();
    }

    void set(Vec3 value) const {
        if (channel == Channel::Scale) {
            object->localScale = value;
        } else if (space == Space::World) {
            object->setPosition(value);
        } else {
            object->setLocalPosition(value);
        }
    }

    Path between(Vec3 from, Vec3 to) const {
        return {[self = *this, from, to](float t) { self.set(glm::mix(from, to, t)); }, glm::distance(from, to)};
    }

    Object* object;
    Channel channel;
    Space space;
};

/// Goes to wherever `end` says, given the value at the start.
template <class End>
Handle tweenTo(Object& object, Channel channel, Options options, End end, bool punch = false) {
    const Property property{&object, channel, options.space};
    return launch(object, channel, std::move(options), [=] {
        Path path = property.between(property.get(), end(property.get()));
        path.punch = punch;
        return path;
    });
}

Handle tweenFrom(Object& object, Channel channel, Options options, Vec3 start) {
    const Property property{&object, channel, options.space};
    const auto plan = [=] { return property.between(start, property.get()); };
    return launch(object, channel, std::move(options), plan, Begin::AtOnce);
}

Handle moveAlong(Object& object, int axis, float end, Options options) {
    const Property property{&object, Channel::Position, options.space};
    return launch(object, Channel::Position, std::move(options), [=] {
        const float start = property.get()[axis];
        const auto apply = [=](float t) {
            // Read again in every step, so what other code does to the other two axes is kept.
            Vec3 position = property.get();
            position[axis] = glm::mix(start, end, t);
            property.set(position);
        };
        return Path{apply, std::abs(end - start)};
    });
}

struct Rotation {
    Quat get() const { return space == Space::World ? object->rotation() : object->localRotation; }

    void set(Quat value) const {
        if (space == Space::World) {
            object->setRotation(value);
        } else {
            object->localRotation = value;
        }
    }

    Path between(Quat from, Quat to) const {
        // A quaternion and its negative are the same rotation, so the absolute value measures the
        // short way: a dot of 0.7071 gives 90 degrees. The cap at 1 stops rounding from making
        // `acos` return NaN.
        const float degrees = glm::degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(from, to)))));
        return {[self = *this, from, to](float t) { self.set(glm::normalize(glm::slerp(from, to, t))); }, degrees};
    }

    // Scales the angles themselves, so {0, 0, 720} makes two whole turns, which `between` would
    // take for no change. At speed 360 that lasts 2 seconds.
    Path turn(Vec3 degrees, bool punch) const {
        const auto apply = [self = *this, start = get(), degrees](float t) {
            const Quat turned = fromEuler(degrees * t);
            // Multiplying on the left turns about the world's axes, on the right about the
            // object's own.
            self.set(self.space == Space::World ? turned * start : start * turned);
        };
        return {apply, glm::length(degrees), punch};
    }

    Object* object;
    Space space;
};

}  // namespace

void Handle::stop() const {
    if (const auto tween = tween_.lock()) tween->stop();
}

bool Handle::running() const {
    const auto tween = tween_.lock();
    return tween && tween->running();
}

Handle value(Object& owner, float from, float to, Callback<float> update, Options options) {
    return launch(owner, Channel::Value, std::move(options), [=] {
        return Path{[=](float t) { update(glm::mix(from, to, t)); }, std::abs(to - from)};
    });
}

Handle moveTo(Object& object, Vec3 position, Options options) {
    return tweenTo(object, Channel::Position, std::move(options), [=](Vec3) { return position; });
}

Handle moveFrom(Object& object, Vec3 position, Options options) {
    return tweenFrom(object, Channel::Position, std::move(options), position);
}

Handle moveBy(Object& object, Vec3 offset, Options options) {
    return tweenTo(object, Channel::Position, std::move(options), [=](Vec3 start) { return start + offset; });
}

Handle punchPosition(Object& object, Vec3 amount, Options options) {
    const auto end = [=](Vec3 start) { return start + amount; };
    return tweenTo(object, Channel::Position, std::move(options), end, true);
}

Handle moveXTo(Object& object, float x, Options options) { return moveAlong(object, 0, x, std::move(options)); }

Handle moveYTo(Object& object, float y, Options options) { return moveAlong(object, 1, y, std::move(options)); }

Handle scaleTo(Object& object, Vec3 scale, Options options) {
    return tweenTo(object, Channel::Scale, std::move(options), [=](Vec3) { return scale; });
}

Handle scaleFrom(Object& object, Vec3 scale, Options options) {
    return tweenFrom(object, Channel::Scale, std::move(options), scale);
}

Handle scaleBy(Object& object, Vec3 factor, Options options) {
    return tweenTo(object, Channel::Scale, std::move(options), [=](Vec3 start) { return start * factor; });
}

Handle punchScale(Object& object, Vec3 amount, Options options) {
    const auto end = [=](Vec3 start) { return start + amount; };
    return tweenTo(object, Channel::Scale, std::move(options), end, true);
}

Handle rotateTo(Object& object, Vec3 degrees, Options options) {
    const Rotation rotation{&object, options.space};
    const auto plan = [=] { return rotation.between(rotation.get(), fromEuler(degrees)); };
    return launch(object, Channel::Rotation, std::move(options), plan);
}

Handle rotateFrom(Object& object, Vec3 degrees, Options options) {
    const Rotation rotation{&object, options.space};
    const auto plan = [=] { return rotation.between(fromEuler(degrees), rotation.get()); };
    return launch(object, Channel::Rotation, std::move(options), plan, Begin::AtOnce);
}

// Uses `turn`, because `between` would make 90 degrees backwards out of 270 forwards.
Handle rotateBy(Object& object, Vec3 degrees, Options options) {
    const Rotation rotation{&object, options.space};
    return launch(object, Channel::Rotation, std::move(options), [=] { return rotation.turn(degrees, false); });
}

Handle punchRotation(Object& object, Vec3 degrees, Options options) {
    const Rotation rotation{&object, options.space};
    return launch(object, Channel::Rotation, std::move(options), [=] { return rotation.turn(degrees, true); });
}

void stop(const Object& object) {
    for (const auto& tween : tweens()) {
        if (tween->object.get() == &object) tween->stop();
    }
}

// Asks the tween as well, since an ended one stays listed until `advanceAll` erases it.
bool running(const Object& object) {
    return std::ranges::any_of(tweens(),
                               [&](const auto& tween) { return tween->running() && tween->object.get() == &object; });
}

}  // namespace engine::tween
