/*
 * Plays a chat by activating the board's children in turn, each after its own wait, with a typing
 * indicator alongside. The player and the indicator run separate routines that meet in
 * `_serifcount`: the player writes it and the indicator picks up from it. To pause or resume, both
 * have to be stopped or started, or the dots fall out of step with the bubbles. Playing and
 * skipping both finish in EndPhase, which removes the indicator and signals the end.
 */
#include "app/story/chat/story_teller.h"

#include "app/frame/kit/kit.h"

namespace app {
namespace {

// In seconds.
constexpr float kFirstWait = 0.5f;
constexpr float kSkipWait = 0.1f;
constexpr float kDotFrame = 0.3f;

}  // namespace

void MainStoryTeller::start() {
    logs::debug("MainStoryTeller Active　インゲームフェーズに移行します");
    switchRoutine(_maincol, begin());
    // Still in time, because `begin` waits before StoryTeller reads the count.
    _serifcount = 1;
    logs::debug("_maxserifcount{}", _maxserifcount);
}

Routine MainStoryTeller::begin() {
    co_await seconds(kFirstWait);
    onPlayMode();
}

Routine MainStoryTeller::StoryTeller() {
    for (int i = _serifcount; i < board().childCount(); ++i) {
        _serifcount = i;
        logs::debug("Story _serifcount={}", i);
        // With 3 bubbles the indicator is child 4, so 3 < 4 ends the loop before the indicator is
        // asked for a bubble's wait.
        if (_maxserifcount < i) break;
        Object& bubble = board().child(i);
        co_await seconds(bubble.get<fukidasi02>()._waittime);
        bubble.setActive(true);
    }
    EndPhase();
}

Routine MainStoryTeller::SkipMode() {
    for (int i = _serifcount; i < board().childCount(); ++i) {
        _serifcount = i;
        logs::debug("Skip _serifcount={}", i);
        co_await seconds(kSkipWait);
        // The last child is the indicator, which may have removed itself meanwhile.
        if (i < board().childCount()) board().child(i).setActive(true);
    }
    EndPhase();
}

void MainStoryTeller::EndPhase() {
    logs::debug("EndPhase");
    // The indicator may have removed itself already, when its own loop ended.
    if (_ziamge) _ziamge->destroy();
    onEnd.emit();
}

void WritingAnimation::start() {
    findBoard();
    object().setParent(_chatBoard.get());
    switchRoutine(_maincol, begin());
}

Routine WritingAnimation::begin() {
    object().get<CanvasGroup>().alpha = 0;
    // The same wait as the player's first one, which keeps the two in step.
    co_await seconds(kFirstWait);
    co_await SetWritingAnim();
}

Routine WritingAnimation::SetWritingAnim() {
    const auto& teller = _storyteller->get<MainStoryTeller>();
    for (int i = teller._serifcount; i <= teller._maxserifcount && teller._serifcount < teller._maxserifcount; ++i) {
        // A wait of 3 seconds gives 1.5 seconds without dots, then 1.5 seconds with them.
        const float half = _chatBoard->child(i).get<fukidasi02>()._waittime / 2;
        dots().setActive(false);
        // The player spends a single frame on a bubble without a wait.
        if (half <= 0) {
            co_await nextFrame();
            continue;
        }
        co_await seconds(half);
        object().get<CanvasGroup>().alpha = 1;
        dots().setActive(true);
        co_await seconds(half);
    }
    object().destroy();
}

void WritingAnimation::StopAnimCol() {
    dots().setActive(false);
    // A stop before the first dots finds the group still at alpha 0, which would hide the paused
    // label too.
    object().get<CanvasGroup>().alpha = 1;
    _zimage->setActive(true);
    stopRoutine(_maincol);
}

void WritingAnimation::StartAnimCol() {
    // Starts over at the player's current bubble with its whole wait, just as onPlayMode does.
    switchRoutine(_maincol, SetWritingAnim());
    _zimage->setActive(false);
}

void WritingController::onDisable() {
    _animcount = 0;
    stopRoutine(steps_);
    // A frame left active would show on top of the first one at the next start.
    for (const auto& frame : _anim) {
        if (frame) frame->setActive(false);
    }
}

Routine WritingController::step() {
    while (true) {
        _anim[_animcount]->setActive(true);
        co_await seconds(kDotFrame);
        _anim[_animcount]->setActive(false);
        _animcount = (_animcount + 1) % std::ssize(_anim);
    }
}

WritingAnimation& buildTypingIndicator(Object& parent) {
    constexpr float kHeight = 64;
    constexpr int kDots = 3;
    Object& made = kit::group(parent, "Writing", at::topLeft({0, 0}, {140, kHeight}));
    made.setActive(false);
    made.add<CanvasGroup>().alpha = 0;
    auto& indicator = made.add<WritingAnimation>();
    indicator.posX = 25;

    Object& pill = kit::card(made, "WritController", at::fill(), kit::kWhite, kit::kPill);
    // Must come before WritingController is added, whose onEnable would step through frames that
    // are not made yet.
    pill.setActive(false);
    auto& frames = pill.add<WritingController>()._anim;
    for (int frame = 0; frame < std::ssize(frames); ++frame) {
        frames[frame] = kit::group(pill, fmt::format("Frame{}", frame));
        frames[frame]->setActive(false);
        for (int dot = 0; dot < kDots; ++dot) {
            // Frames 0 to 2 raise one dot each, at -30, 0 and 30. Frame 3 matches no dot, so all
            // three rest.
            const bool up = dot == frame;
            const Place place = at::centre(Vec2(18), {(dot - 1) * 30, up ? 7 : 0});
            kit::panel(*frames[frame], "Dot", place, up ? kit::kAccent : kit::kLine, kit::kPill);
        }
    }
    kit::chip(made, "Zimage", at::midLeft(0, {190, kHeight}), "一時停止中", kit::kSecondary);
    indicator._zimage = made.child("Zimage");
    indicator._zimage->setActive(false);
    return indicator;
}

}  // namespace app
