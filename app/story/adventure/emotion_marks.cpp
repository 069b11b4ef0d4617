/*
 * Registers a template for each emotion in a constant table and animates the picture built from
 * it. A template makes two nested objects: the outer one is shifted once from the mark's place,
 * while the inner one is moved frame by frame, so the motion leaves the shift alone. The inner
 * object's routine asks for the pose at the elapsed time, applies it, and at the end tells the
 * outer object, which dispatches the closing event. Positions are looked up separately by emotion
 * name.
 */
#include "app/story/adventure/emotion_marks.h"

#include <numbers>

#include "engine/assets/resources.h"
#include "engine/core/step_time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"

namespace app {
namespace {

enum class Motion { Throb, Waver, Flash, Hop, Sway, Spin, Sink, Rise, Tremble };
using enum Motion;

struct Mark {
    std::string_view emotion;
    float x, z;
    /// By height pattern.
    float y[3];
    Motion motion;
};

constexpr Mark kMarks[] = {
    {"anger", -0.54f, 0, {1.5f, 2.66f, 3.25f}, Throb},
    {"aura", -0.25f, 0, {2.1f, 2.76f, 3.76f}, Waver},
    {"awareness", -0.54f, 0, {1.71f, 2.88f, 3.39f}, Flash},
    {"bean", -0.61f, 0, {1.62f, 2.75f, 3.28f}, Hop},
    {"cloud", -0.61f, 0.4928964f, {1.6f, 2.69f, 3.49f}, Waver},
    {"doya", -0.6f, 0.4928964f, {1.53f, 2.7f, 3.32f}, Flash},
    {"form", -0.46f, 0, {1.38f, 2.45f, 3.21f}, Waver},
    {"happy", -0.45f, 0, {1.82f, 2.8f, 3.57f}, Sway},
    {"happy_big", -1.1f, 0, {1.36f, 2.46f, 3.61f}, Spin},
    {"heart", -0.66f, 0, {1.56f, 2.72f, 3.19f}, Throb},
    {"heart_big", -0.16f, 0, {1.7f, 2.83f, 3.5f}, Throb},
    {"heartbreak", -0.2f, 0.229323f, {2.05f, 3.08f, 3.76f}, Sink},
    {"impatient", -0.65f, -0.13f, {1.84f, 2.83f, 3.65f}, Tremble},
    {"kirakira", -0.46f, 0.472656f, {1.71f, 2.78f, 3.47f}, Flash},
    {"naruto", -0.6f, 0.492896f, {1.57f, 2.7f, 3.34f}, Spin},
    {"pleasant", -0.66f, 0, {1.69f, 2.8f, 3.44f}, Sway},
    {"precious", -0.57f, 0, {1.61f, 2.74f, 3.28f}, Rise},
    {"question", -0.58f, 0, {1.7f, 2.82f, 3.43f}, Sway},
    {"star", -0.53f, 0.485804f, {1.53f, 2.65f, 3.23f}, Spin},
    {"sun", -0.59f, 0, {1.63f, 2.7f, 3.41f}, Spin},
    {"surprised", -0.83f, 0, {1.75f, 2.92f, 3.43f}, Hop},
    {"sweat_large", -0.77f, 0.492896f, {1.46f, 2.51f, 3.27f}, Sink},
    {"thunder", -0.5f, 0, {1.66f, 2.7f, 3.38f}, Tremble},
    {"trouble", -0.61f, 0.447266f, {1.92f, 3, 3.61f}, Tremble},
    {"waiwai", -0.39f, 0, {1.89f, 3.11f, 3.58f}, Hop},
    {"woodblocking", -0.48f, 0.492896f, {1.78f, 2.74f, 3.5f}, Flash},
    {"scoop", -0.51f, 0.203173f, {1.53f, 2.56f, 3.29f}, Rise},
    {"shock", -0.82f, 0, {1.31f, 2.4f, 2.99f}, Sink},
};

/// How a mark's picture differs from its rest at one moment.
struct Pose {
    Vec2 offset{0};
    float scale = 1;
    float angle = 0;
};

// Works from the elapsed seconds alone and keeps no state, so an uneven frame rate changes how
// often a motion is sampled but not its course.
Pose poseAt(Motion motion, float time) {
    const auto wave = [time](float perSecond) { return std::sin(time * perSecond * 2 * std::numbers::pi_v<float>); };
    // Reaches 0.3 units after two seconds and stays there, because the clamp holds the easing at
    // its end.
    const float drift = 0.3f * eased(Ease::OutQuad, std::min(time / 2, 1.f));
    switch (motion) {
        case Throb: return {.scale = 1 + 0.1f * wave(2.5f)};
        // The vertical wave has twice the rate of the horizontal one, so the picture traces a flat
        // figure of eight.
        case Waver: return {.offset = {0.06f * wave(0.7f), 0.04f * wave(1.4f)}};
        case Flash: return {.scale = 0.85f + 0.25f * std::abs(wave(1)), .angle = 4 * wave(1)};
        // The absolute value folds the lower half of the wave upward, so the picture does not dip
        // below its rest and hops 2.4 times a second.
        case Hop: return {.offset = {0, 0.18f * std::abs(wave(1.2f))}};
        case Sway: return {.angle = 14 * wave(1.2f)};
        case Spin: return {.angle = -90 * time};
        case Sink: return {.offset = {0, -drift}};
        case Rise: return {.offset = {0, drift}};
        case Tremble: return {.offset = {0.04f * wave(11), 0.02f * wave(7)}};
    }
    return {};
}

/// Pops a mark's picture in, keeps it moving, fades it out and tells the `AnimationScript` above it.
class MarkAnimation : public Component {
public:
    explicit MarkAnimation(Motion motion) : motion_(motion) {}

private:
    void start() override { startRoutine(play()); }

    Routine play() {
        constexpr float kLength = 2.9f, kPopTime = 0.25f, kFadeTime = 0.3f;
        for (float time = 0; time < kLength; time += Time::delta()) {
            const Pose pose = poseAt(motion_, time);
            object().setLocalPosition({pose.offset, 0});
            object().setLocalEuler({0, 0, pose.angle});
            // The pop multiplies the pose's own scale, so a throbbing mark already throbs while it
            // grows. OutBack overshoots full size before it settles at 0.25 seconds.
            object().localScale = Vec3(pose.scale * eased(Ease::OutBack, std::min(time / kPopTime, 1.f)));
            // Stays at 1 until 2.6 seconds, then falls in a line: at 2.75 seconds it is 0.15 / 0.3
            // = 0.5.
            object().get<SpriteRenderer>().color.a = std::min((kLength - time) / kFadeTime, 1.f);
            co_await nextFrame();
        }
        object().parent()->get<AnimationScript>().AnimeEnd();
        object().setActive(false);
    }

    Motion motion_;
};

void buildMark(Object& root, const Mark& mark) {
    // Out to the edge of the hair, but not so far that it leaves the screen for a character on the left.
    constexpr float kOutward = -0.45f, kFarthest = -0.9f;
    Object& part = root.addChild("Mark");
    // The shift is cut back so that place and shift together reach no farther than -0.9. For
    // "aura" at -0.25 the full -0.45 applies and gives -0.7; for "anger" at -0.54 only -0.36 is
    // left; "happy_big" at -1.1 is moved back by 0.2.
    part.add<AnimationScript>().X = std::max(kOutward, kFarthest - mark.x);

    Object& picture = part.addChild("Picture");
    picture.localScale = Vec3(0);
    picture.add<MarkAnimation>(mark.motion);
    auto& renderer = picture.add<SpriteRenderer>();
    renderer.sprite = resource<Sprite>(fmt::format("Adv/Marks/{}", mark.emotion));
    renderer.sprite.pixelsPerUnit = 160;
    renderer.sortingOrder = 1;
}

}  // namespace

// The name must match a table entry exactly, capitals included. `pattern` indexes the heights
// directly, so the caller has to keep it in range: "heart" with 1 gives (-0.66, 2.72, 0).
Vec3 emotionPosition(std::string_view emotion, int pattern) {
    const auto mark = std::ranges::find(kMarks, emotion, &Mark::emotion);
    return mark == std::end(kMarks) ? Vec3(0) : Vec3(mark->x, mark->y[pattern], mark->z);
}

std::string emotionTemplate(std::string_view emotion) { return fmt::format("Adv/{}", emotion); }

void registerEmotionMarks() {
    for (const Mark& mark : kMarks) {
        // The builder holds a reference into `kMarks`, which stays valid because the table lives
        // as long as the program.
        templates::define(emotionTemplate(mark.emotion), [&mark](Object& root) { buildMark(root, mark); });
    }
}

}  // namespace app
