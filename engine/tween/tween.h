#pragma once

#include "engine/core/object.h"
#include "engine/tween/ease.h"

/// Values and placements that change over scaled time.
///
///     tween::scaleFrom(dialog, {0, 0, 1}, {.time = 0.3f, .ease = Ease::Spring});
///     tween::value(object(), 0, 1, {this, &Cover::setFade}, {.done = {this, &Cover::fadeEnd}});
///
/// A tween belongs to an object: it holds while that is inactive and dies with it. An object has at most one move, one
/// scale and one rotation; a new one replaces the old, whose `done` is then not called. Value tweens run side by side.
///
/// "To" and "by" start from where the object is when their delay ends. "From" puts the object at its start at once
/// and brings it back to where it was. "Punch" shakes it by a dying amount and leaves it where it was.
namespace engine::tween {

enum class Loop { None, Repeat, PingPong };
enum class Space { Local, World };

struct Options {
    /// In seconds.
    float time = 1;
    /// When above 0, takes the place of `time`: units or degrees a second.
    float speed = 0;
    float delay = 0;
    Ease ease = Ease::OutExpo;
    Loop loop = Loop::None;
    /// For moves and rotations.
    Space space = Space::Local;
    /// Called once the end value is set; for a loop, after every pass.
    Callback<> done;
};

struct Tween;

/// Names one tween. It may be dropped, and may outlive the tween.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    /// Ends it where it is, without calling `done`.
    void stop() const;
    bool running() const;

private:
    std::weak_ptr<Tween> tween_;
};

/// Calls `update` with the current value in every step.
Handle value(Object& owner, float from, float to, Callback<float> update, Options options = {});

Handle moveTo(Object& object, Vec3 position, Options options = {});
Handle moveFrom(Object& object, Vec3 position, Options options = {});
Handle moveBy(Object& object, Vec3 offset, Options options = {});
Handle punchPosition(Object& object, Vec3 amount, Options options = {});
/// These two leave the other axes alone.
Handle moveXTo(Object& object, float x, Options options = {});
Handle moveYTo(Object& object, float y, Options options = {});

Handle scaleTo(Object& object, Vec3 scale, Options options = {});
Handle scaleFrom(Object& object, Vec3 scale, Options options = {});
/// Multiplies the scale.
Handle scaleBy(Object& object, Vec3 factor, Options options = {});
Handle punchScale(Object& object, Vec3 amount, Options options = {});

/// To and from Euler angles, the short way round.
Handle rotateTo(Object& object, Vec3 degrees, Options options = {});
Handle rotateFrom(Object& object, Vec3 degrees, Options options = {});
/// By any angle, whole turns included.
Handle rotateBy(Object& object, Vec3 degrees, Options options = {});
Handle punchRotation(Object& object, Vec3 degrees, Options options = {});

/// Stops every tween of `object`, but not those of its children.
void stop(const Object& object);

/// Whether `object` has a tween that has not ended.
bool running(const Object& object);

}  // namespace engine::tween
