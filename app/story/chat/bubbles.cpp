/*
 * Builds the chat bubbles and runs each one from the moment it is activated. The root's routine
 * switches on the body, whose `awake` fits its size and starts its own short reveal. For text, the
 * root waits for that reveal to end before it shows itself. It then reports its lower edge to the
 * board, and the next bubble takes its place from that value, so bubbles activated close together
 * queue up one behind the other.
 */
#include "app/story/chat/bubbles.h"

#include "app/frame/board/board.h"
#include "app/frame/kit/kit.h"
#include "app/frame/sound/sound_manager.h"
#include "app/story/chat/picture_viewer.h"
#include "app/story/chat/story_teller.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

constexpr float kIconSize = 96;
constexpr float kNameHeight = 36;
constexpr float kWidestBody = 500;
constexpr Vec2 kBalloonPadding{34, 17};

/// Fills in the root and gives its body. Both begin short of their places by what their nudges will add.
Object& buildBubble(Object& root, Side side, std::string_view bodyName) {
    constexpr float kMargin = 24, kGapBelow = 26, kIconStep = 14, kBodyStep = 2, kBodyInset = kIconSize + 8;
    const bool left = side == Side::Left;
    // Mirrors the horizontal distances: the right side uses the same amounts with the opposite
    // sign.
    const float inward = left ? 1 : -1;
    const auto fromSide = left ? at::topLeft : at::topRight;

    root.setActive(false);
    fromSide({0, 0}, Vec2(kIconSize)).applyTo(root);
    root.add<CanvasGroup>().alpha = 0;
    kit::addPicture(root).cornerRadius = kIconSize / 2;
    auto& bubble = root.add<fukidasi02>();
    bubble.posX = inward * (kMargin - kIconStep * IconAnimation::kSlide.travel());
    // The body hangs 36 below the root's top and 26 stay free beneath it, so -62 goes on top of
    // the body's own height when the bottom is reported.
    bubble.Spacef = -(kNameHeight + kGapBelow);
    auto& slide = root.add<IconAnimation>();
    slide._movex = inward * kIconStep;
    slide.setEnabled(false);

    const float bodyStart = kBodyInset - kBodyStep * fukidasiAnim::kSlide.travel();
    Object& body = kit::group(root, std::string(bodyName), fromSide({bodyStart, kNameHeight}, Vec2(0)));
    // Switched off before its components go on, so that the sound and the controller's measuring
    // wait until `appear` activates the body.
    body.setActive(false);
    body.add<CanvasGroup>();
    body.add<fukidasiSound>()._hopupsound = resource<Clip>("Sounds/bubble_pop");
    auto& nudge = body.add<fukidasiAnim>();
    nudge._movex = inward * kBodyStep;
    // `onEnable` starts the nudge, so it has to stay disabled until `reveal` has made the body
    // visible.
    nudge.setEnabled(false);

    const kit::Type name = kit::kSmall.bold().in(kit::kInk);
    kit::label(root, "Name", fromSide({kBodyInset + 14, 0}, {kWidestBody, kNameHeight}), "",
               left ? name.left() : name.right());
    return body;
}

void buildTextBubble(Object& root, Side side) {
    constexpr Border kBalloonBorder{88, 60, 88, 88};
    constexpr float kTail = 12;
    const bool left = side == Side::Left;
    Object& body = buildBubble(root, side, kTextBody);
    auto& balloon = body.add<Image>();
    balloon.sprite = resource<Sprite>(left ? "Story/balloon_left" : "Story/balloon_right").withBorder(kBalloonBorder);
    balloon.borderScale = 0.5f;
    body.add<Button>();
    body.add<fukidasiController>();

    // Moves the text by half the tail's width, 6 to the right or left, which centres it on the
    // balloon without its tail.
    const Place place = at::centre(Vec2(0), {(left ? kTail : -kTail) / 2, 0});
    kit::label(body, "Text", place, "", kit::kBody.left().in(Color::hex(0x242c44))).overflow = Text::Overflow::Wrap;
}

void buildPictureBubble(Object& root, Side side) {
    Object& body = buildBubble(root, side, kPictureBody);
    kit::addPicture(body).cornerRadius = kit::kRadius;
    kit::addButton(body);
    body.add<ImageController>();
}

}  // namespace

void BoardItem::findBoard() {
    _textCont = Object::find("TextCon");
    _chatBoard = Object::find("ChatBoard");
}

// Needs `findBoard` first, and the bubble before must already have reported its bottom, or this
// one lands on top of it.
void BoardItem::moveUnderLastBubble() {
    object().anchoredPosition = {posX, _textCont->get<ChatController>()._fukidashiBottomPosition.y};
}

void BoardItem::reportBottom(float bottom) {
    _textCont->get<ChatController>().SetFukidasiPosition(bottom);
    _chatBoard->get<GUI_PositionController>().UpdatePotision(bottom);
}

// Looks only at the sibling directly before. The first child, or one that follows an object
// without this component, has nothing to wait for.
bool fukidasi02::mustWait() const {
    const int index = object().siblingIndex();
    const auto* before = index > 0 ? object().parent()->child(index - 1).tryGet<fukidasi02>() : nullptr;
    return before && before->live() && !before->laidOut_;
}

Routine fukidasi02::appear() {
    constexpr float kHiddenTime = 0.2f;
    findBoard();
    object().get<CanvasGroup>().alpha = 0;
    co_await seconds(kHiddenTime);

    Object& body = object().child(0);
    body.setActive(true);
    // Lets at least one frame pass even when no bubble is in the way, then holds until the one
    // before is laid out.
    do {
        co_await nextFrame();
    } while (mustWait());
    moveUnderLastBubble();
    // The body's height is needed below, so a text bubble waits for its reveal to finish. A
    // picture bubble goes on after one frame; the tag is tested first because its body has no
    // `fukidasiController`.
    do {
        co_await nextFrame();
    } while (object().tag == kTextBubbleTag && !body.get<fukidasiController>()._displayEndFlag);

    object().get<CanvasGroup>().alpha = 1;
    object().get<IconAnimation>().setEnabled(true);
    // With the root at -100 and a body 80 high, the next bubble starts at -100 - 80 - 62 = -242.
    reportBottom(object().anchoredPosition.y - body.size().y + Spacef);
    // Raised last, because the next bubble reads the reported bottom as soon as it sees this.
    laidOut_ = true;
}

Routine fukidasi::appear() {
    constexpr float kShareOfHeight = -0.2f;
    findBoard();
    co_await nextFrame();
    moveUnderLastBubble();
    co_await nextFrame();
    const Object& own = object();
    // Only a fifth of its own height is added: a root 100 high at -50 reports -70.
    reportBottom(own.anchoredPosition.y + own.size().y * kShareOfHeight);
    logs::debug("size = {} x {} position = {}, {} offsets = {} to {}", own.size().x, own.size().y,
                own.anchoredPosition.x, own.anchoredPosition.y, own.offsetMin().y, own.offsetMax().y);
}

// The parts come back on while the group is still transparent, which gives them one unseen frame
// before the body shows. The end flag follows that frame and releases the waiting root.
Routine BubbleBody::reveal(std::vector<Ref<Component>> parts) {
    for (const auto& part : parts) part->setEnabled(false);
    object().get<CanvasGroup>().alpha = 0;
    co_await nextFrame();
    for (const auto& part : parts) part->setEnabled(true);
    co_await nextFrame();
    object().get<CanvasGroup>().alpha = 1;
    _displayEndFlag = true;
    object().get<fukidasiAnim>().setEnabled(true);
}

void fukidasiController::awake() {
    object().get<Button>().setEnabled(false);
    Object& line = object().child(0);
    line.setActive(true);
    auto& words = line.get<Text>();
    // A line that wraps may break well short of the widest body, and the balloon takes in only its widest line.
    const float width = layoutText(words.text, words.style, kWidestBody, words.align, 0, words.wrapping).size.x;
    // Rounding up and adding 1 keeps the last word from wrapping again: 211.3 becomes 213. Empty
    // text still gets a box as wide as the type size, and 499.5 is held at 500.
    line.sizeDelta.x = std::clamp(std::ceil(width) + 1, words.style.size, kWidestBody);
    // Comes after the width, since the number of wrapped lines depends on it.
    line.sizeDelta.y = words.preferredHeight();
    object().setSize(line.sizeDelta + 2.f * kBalloonPadding);
    startRoutine(reveal({object().get<Image>(), words}));
}

void ImageController::awake() {
    fitPicture();
    auto& clicked = object().get<Button>().onClick;
    clicked.add({&MainStoryTeller::find(), &MainStoryTeller::onStopMode});
    clicked.add({this, &ImageController::OnPanel});
    startRoutine(reveal({object().get<Image>()}));
}

void ImageController::fitPicture() {
    object().get<Image>().setNativeSize();
    // Both sides shrink by the same factor, so 1000 x 600 becomes 500 x 300. Smaller pictures are
    // not enlarged.
    if (const Vec2 size = object().size(); size.x > kWidestBody) object().setSize(size * (kWidestBody / size.x));
}

void ImageController::OnPanel() {
    Object& panel = Object::find("Canvas2")->child("Panel");
    panel.setActive(true);
    // The name is handed over in a deferred call, after the panel has been activated. It is copied
    // into the callback, which therefore does not need this bubble any more.
    after(0, {&panel, [&panel, name = _imagename] { panel.get<SettingPickImage>()._imageName = name; }});
}

void fukidasiSound::onEnable() { SoundManager::Instance().sePlay(_hopupsound); }

Template textBubble(Side side) {
    return {"TextBubble", [side](Object& root) { buildTextBubble(root, side); }};
}

Template pictureBubble(Side side) {
    return {"PictureBubble", [side](Object& root) { buildPictureBubble(root, side); }};
}

}  // namespace app
