/*
 * Builds the chat's option button with its three menu buttons and handles their taps. The round
 * button follows press, exit and release itself: a press shrinks it, and only a release that ends
 * an unbroken press opens or closes the menu. Opening and closing are routines kept in one handle,
 * which also blocks input while they run and remembers whether the menu is open. The pause and
 * skip buttons pass their taps on to the story's player.
 */
#include "app/story/chat/option_menu.h"

#include "app/frame/kit/kit.h"
#include "app/story/chat/story_teller.h"
#include "app/story/sliding_menu.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

constexpr float kOptionSize = 96;
constexpr float kEdge = 24;

/// An icon and a word, side by side.
Object& addFace(Object& button, std::string name, std::string_view symbolName, std::string caption) {
    Object& face = kit::group(button, std::move(name));
    kit::icon(face, "Icon", at::midLeft(16, Vec2(42)), symbolName);
    kit::label(face, "Text", at::fill(58, 0, 16, 0), std::move(caption), kit::kHeading.sized(26));
    return face;
}

/// `index` counts leftward from the option button.
Object& addMenuButton(Object& canvas, std::string name, int index) {
    constexpr float kWidth = 190, kSpacing = 12;
    // Each step moves one width and one gap farther left: the insets from the right edge are 132,
    // 334 and 536.
    const Vec2 inset(kEdge + kOptionSize + kSpacing + index * (kWidth + kSpacing), kEdge + 4);
    const Place place = at::bottomRight(inset, {kWidth, kit::kTouch});
    return slideInFromRight(kit::card(canvas, std::move(name), place, kit::kWhite, kit::kPill));
}

}  // namespace

void OptionButtonController::start() {
    _scale = 0.2f;
    _basescale = kRestScale;
}

void OptionButtonController::OptionButtonClickDown() {
    logs::debug("OptionButtonClickDownd");
    // Presses are ignored while the menu is opening or closing. As `_buttonflg` then stays down,
    // the release that follows does nothing either.
    if (_maincol.running()) return;
    _buttonflg = true;
    scaleTo(_scale);
}

// Sliding off the button cancels the press, so letting go elsewhere does not toggle the menu.
void OptionButtonController::OptionButtonPointerExit() {
    logs::debug("OptionButtonPointerExit");
    letGo();
}

void OptionButtonController::OptionButtonClickUP() {
    logs::debug("OptionButtonClickUP");
    if (!_buttonflg || _maincol.running()) return;
    kit::play(kit::Click::Open);
    // The handle doubles as the menu's state. After opening it still holds the finished routine,
    // so the next tap closes; closing empties it, so the tap after that opens.
    switchRoutine(_maincol, _maincol ? OptionButtonEnd() : OptionButtonCol());
}

// The tween is so short that the change is practically immediate.
void OptionButtonController::scaleTo(float scale) { tween::scaleTo(object(), Vec3(scale), {.time = 0.001f}); }

void OptionButtonController::letGo() {
    _buttonflg = false;
    scaleTo(_basescale);
}

// The turn is relative to the current angle, so opening and closing must use opposite amounts to
// bring the icon back to where it began. The press is let go first, which restores the resting
// size.
void OptionButtonController::turn(float degrees) {
    letGo();
    tween::rotateBy(object(), {0, 0, degrees}, {.time = 1, .ease = Ease::OutBack});
}

Routine OptionButtonController::OptionButtonCol() {
    turn(_rotate);
    for (const auto& button : buttons()) button->setActive(true);
    // Keeps the routine running, and so the button locked, for a second longer than the turn
    // takes.
    co_await seconds(2);
}

Routine OptionButtonController::OptionButtonEnd() {
    turn(-_rotate);
    for (const auto& button : buttons()) button->get<ButtonAnimation>().ReturnAnimtion();
    // Gives the buttons time to play their way out before they are switched off.
    co_await seconds(1);
    for (const auto& button : buttons()) button->setActive(false);
    // Marks the menu as closed; without this the next tap would run the closing again.
    _maincol = {};
}

// `flag` is true while the story is paused. The button shows what a tap will do next, so the play
// face appears during a pause.
void OptionButtonPlayAndStopFunction::StopStoryAnimation() {
    flag = !flag;
    logs::debug("{}", flag ? "StopStoryAnimation" : "PlayStoryAnimation");
    auto& teller = MainStoryTeller::find();
    flag ? teller.onStopMode() : teller.onPlayMode();
    StartImage->setActive(flag);
    StopImage->setActive(!flag);
    // The indicator is optional; without one only the player and the faces change.
    if (!ZImage) return;
    auto& indicator = ZImage->get<WritingAnimation>();
    flag ? indicator.StopAnimCol() : indicator.StartAnimCol();
}

void OptionButtonSkipFunction::SkipStoryAnimation() {
    logs::debug("SkipStoryAnimation");
    MainStoryTeller::find().onSkipMode();
}

void OptionButtonSkipFunction::StopStoryAnimation() {
    logs::debug("StopStoryAnimation");
    MainStoryTeller::find().onStopMode();
}

void OptionButtonSkipFunction::PlayStoryAnimation() {
    logs::debug("PlayStoryAnimation");
    MainStoryTeller::find().onPlayMode();
}

void buildOptionMenu(Object& canvas, Object& indicator, Callback<> leave) {
    Object& pause = addMenuButton(canvas, "PlayAndStop", 0);
    auto& toggle = pause.add<OptionButtonPlayAndStopFunction>();
    toggle.StopImage = addFace(pause, "StopImage", "pause", "一時停止");
    toggle.StartImage = addFace(pause, "StartImage", "play_arrow", "再生");
    // The story starts out playing, so the pause face is the one to show.
    toggle.StartImage->setActive(false);
    toggle.ZImage = indicator;
    kit::addButton(pause, {&toggle, &OptionButtonPlayAndStopFunction::StopStoryAnimation});

    Object& skip = addMenuButton(canvas, "Skip", 1);
    addFace(skip, "Face", "fast_forward", "スキップ");
    kit::addButton(skip, {&skip.add<OptionButtonSkipFunction>(), &OptionButtonSkipFunction::SkipStoryAnimation});

    Object& back = addMenuButton(canvas, "Leave", 2);
    addFace(back, "Face", "list", "一覧へ");
    kit::addButton(back, std::move(leave), kit::Click::Back);

    // The button is drawn large and shown small. Its face is scaled back, so that shadow and icon are the usual ones.
    constexpr float kRestScale = OptionButtonController::kRestScale;
    Object& holder = kit::group(canvas, "Option", at::bottomRight(Vec2(kEdge), Vec2(kOptionSize)));
    // Size and scale cancel out: 96 / kRestScale, shown at kRestScale, covers 96 again, the same
    // as the holder.
    Object& option = kit::group(holder, "OptionButton", at::centre(Vec2(kOptionSize / kRestScale)));
    option.localScale = Vec3(kRestScale);
    // Wide enough that shrinking under a finger does not take it off the button.
    option.add<TouchArea>().margin = 60;
    Object& face = kit::card(option, "Face", at::centre(Vec2(kOptionSize)), kit::kAccentShade, kit::kPill);
    face.localScale = Vec3(1 / kRestScale);
    // Lets pointer events pass the face and reach the button beneath, which carries the trigger.
    face.get<Image>().raycastTarget = false;
    kit::icon(face, "Icon", at::centre(Vec2(56)), "add", kit::kWhite);

    auto& menu = option.add<OptionButtonController>();
    // Turns the plus sign into a cross, as 135 degrees is a quarter turn and a half of one.
    menu._rotate = 135;
    menu._buttonOne = pause;
    menu._buttontwo = skip;
    menu._buttonthree = back;
    option.add<EventTrigger>()
        .on(PointerAction::Down, {&menu, &OptionButtonController::OptionButtonClickDown})
        .on(PointerAction::Exit, {&menu, &OptionButtonController::OptionButtonPointerExit})
        .on(PointerAction::Up, {&menu, &OptionButtonController::OptionButtonClickUP});
}

}  // namespace app
