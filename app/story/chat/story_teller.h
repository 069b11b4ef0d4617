#pragma once

#include "app/story/chat/bubbles.h"

// Bubbles are numbered like the board's children: from 1, with the typing indicator after the last.
namespace app {

/// The chat player: once enabled, shows each bubble after its wait.
class MainStoryTeller : public Component {
public:
    /// The one on "StroryTeller".
    static MainStoryTeller& find() { return Object::find("StroryTeller")->get<MainStoryTeller>(); }

    /// The bubble that it waits for or has just shown.
    int _serifcount = 1;
    int _maxserifcount = 0;
    Ref<Object> _textcon;
    /// The typing indicator.
    Ref<Object> _ziamge;
    /// The last bubble has been shown.
    Signal<> onEnd;

    /// Goes on; the awaited bubble waits its whole time again.
    void onPlayMode() { switchRoutine(_maincol, StoryTeller()); }
    void onStopMode() { stopRoutine(_maincol); }
    /// Shows the rest in quick succession.
    void onSkipMode() { switchRoutine(_maincol, SkipMode()); }

private:
    void start() override;
    Object& board() const { return _textcon->child("ChatBoard"); }
    Routine begin();
    Routine StoryTeller();
    Routine SkipMode();
    void EndPhase();

    Routine _maincol;
};

/// The typing indicator: shows its dots under the newest bubble for the second half of each wait, and removes itself
/// when the player is on the last bubble.
class WritingAnimation : public BoardItem {
public:
    Ref<Object> _storyteller;
    /// Shown while it is stopped.
    Ref<Object> _zimage;

    void StopAnimCol();
    void StartAnimCol();

private:
    void start() override;
    void update() override { moveUnderLastBubble(); }
    Object& dots() const { return object().child("WritController"); }
    Routine begin();
    Routine SetWritingAnim();

    Routine _maincol;
};

/// Shows its four frames of dots in turn.
class WritingController : public Component {
public:
    std::array<Ref<Object>, 4> _anim;
    int _animcount = 0;

private:
    void onEnable() override { switchRoutine(steps_, step()); }
    void onDisable() override;
    Routine step();

    Routine steps_;
};

/// Adds the indicator, inactive.
WritingAnimation& buildTypingIndicator(Object& parent);

}  // namespace app
