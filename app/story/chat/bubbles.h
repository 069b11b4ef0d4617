#pragma once

#include "app/frame/components/motion.h"
#include "app/prelude.h"
#include "engine/audio/audio.h"

// A bubble is a root, which shows the speaker's icon, over a body (a balloon or a picture) and a "Name". It stays
// hidden until the player activates it.
namespace app {

inline constexpr std::string_view kTextBubbleTag = "SerifFukidasi";
inline constexpr std::string_view kPictureBubbleTag = "ImageFukidasi";
inline constexpr std::string_view kTextBody = "Fukidasi";
inline constexpr std::string_view kPictureBody = "Image (20)";

/// What lies on the chat board under the bubble before it.
class BoardItem : public Component {
public:
    float posX = 0;
    Ref<Object> _textCont, _chatBoard;

protected:
    void findBoard();
    void moveUnderLastBubble();
    /// Has the next bubble begin at `bottom`, and scrolls there.
    void reportBottom(float bottom);
};

/// On a bubble's root: reveals the body, takes its place, slides in and moves the board on.
class fukidasi02 : public BoardItem {
public:
    /// Added to its bottom, so a negative one leaves a gap.
    float Spacef = 0;
    /// The seconds to wait before it is shown.
    float _waittime = 0;

private:
    void start() override { startRoutine(appear()); }
    Routine appear();
    /// Whether the bubble before it has yet to say where it ends.
    bool mustWait() const;

    bool laidOut_ = false;
};

/// The older root, which does not wait for a body.
class fukidasi : public BoardItem {
    void start() override { startRoutine(appear()); }
    Routine appear();
};

/// Reveals a bubble's body over two frames from when it becomes active.
class BubbleBody : public Component {
public:
    bool _displayEndFlag = false;

protected:
    /// `parts` are switched off for the first frame.
    Routine reveal(std::vector<Ref<Component>> parts);
};

/// The body of a text bubble, which fits itself to its text and cannot be tapped.
class fukidasiController : public BubbleBody {
    void awake() override;
};

/// The body of a picture bubble. A tap pauses the story and opens the viewer.
class ImageController : public BubbleBody {
public:
    std::string _imagename;

    void OnPanel();
    /// The picture's own size, or less if that would not fit on the screen.
    void fitPicture();

private:
    void awake() override;
};

/// Nudges a body sideways once it is enabled, by `_movex` in the first frame and by less in each after it.
class fukidasiAnim : public Component {
public:
    static constexpr Nudge kSlide{0.3f, Ease::InCubic};

    float _movex = 0;

private:
    void onEnable() override { kSlide.start(*this, _movex); }
};

/// Plays its sound when its object becomes active.
class fukidasiSound : public Component {
public:
    Clip _hopupsound;

private:
    void onEnable() override;
};

enum class Side { Left, Right };

Template textBubble(Side side);
Template pictureBubble(Side side);

}  // namespace app
