/*
 * Assembles the chat player's scene and runs the reward that follows a story. The builder lays out
 * a backdrop, a chat canvas and a front canvas, then wires the player, the typing indicator and
 * the set-up component to each other. When the player reports the end, a button offers the still;
 * pressing it activates the reward phase, which plays its timed steps and shows a message. Closing
 * the message reveals the button that leads back to the list.
 */
#include "app/story/chat/ss.h"

#include "app/frame/board/board.h"
#include "app/frame/components/tint.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/kit/kit.h"
#include "app/story/chat/init_story_teller.h"
#include "app/story/chat/option_menu.h"
#include "app/story/chat/picture_viewer.h"
#include "app/story/chat/story_teller.h"
#include "engine/input/input.h"

namespace app {
namespace {

/// Kept free under the newest bubble, for the typing indicator and the option menu.
constexpr float kFootRoom = 224;

Object& buildChatBoard(Object& canvas) {
    Object& textCon = kit::group(canvas, "TextCon");
    textCon.add<ChatController>();
    // MainStoryTeller looks this child up by name under its `_textcon`, so the name has to be the
    // same in both places.
    Object& board = buildBoard(textCon, "ChatBoard");
    board.get<GUI_PositionController>()._buttomBlankControll = -kFootRoom;
    // Bubbles are counted from the second child.
    kit::group(board, "Top", at::top(0, 0));
    return textCon;
}

void buildHeader(Object& canvas, SS& ss) {
    // The first bubble begins where this ends.
    Object& header = kit::group(canvas, "Header", at::top(0, kit::kHeaderHeight + kit::kMargin));
    kit::header(header, "", {&ss, &SS::BackHome}, false);
    kit::label(canvas, "Title", at::top(0, kit::kHeaderHeight, kit::kHeaderHeight), "", kit::kHeading.onPicture());
}

/// The still, and the button that offers it once a story that has one is over.
void buildReward(Object& canvas, SS& ss, MainStoryTeller& teller) {
    const Place offerPlace = at::bottomCentre(136, {400, kit::kTouch});
    Button& offer = kit::button(canvas, "Reward", offerPlace, "スチルを受け取る", {}, kit::Style::Primary, "redeem");
    // Stays hidden until the player's onEnd, and for good if the story has no still.
    offer.object().setActive(false);

    Object& phase = kit::group(canvas, "StillPhase");
    // Inactive until the offer is pressed, because the controller's `start` sets off the whole
    // sequence.
    phase.setActive(false);
    // Lets the phase itself be the target of a touch, which is what `present` compares the hit
    // with.
    phase.add<TouchArea>();
    auto& reward = phase.add<StillPhaseController>();
    kit::spinner(phase, "Spinner", offerPlace.pivoted(Vec2(0.5f))).setSize(Vec2(kit::kTouch));
    kit::panel(phase, "Panel", at::fill(), Color::black(), 0).setActive(false);
    Image& still = kit::picture(phase, "Still", at::fill(0, kit::kHeaderHeight, 0, 0));
    still.fit = Image::Fit::Cover;
    still.object().setActive(false);
    kit::chip(still.object(), "Hint", at::bottomCentre(54, {260, 60}), "画面をタップ", kit::kInk);

    // Lies on the canvas and not in the phase, since OnClickButton looks for it under "SS/Canvas".
    kit::button(canvas, "BackButton", at::bottomCentre(40, {400, kit::kTouch}), "一覧へもどる",
                {&reward, &StillPhaseController::OnBuckButton}, kit::Style::Secondary)
        .object()
        .setActive(false);

    // The end can be reported more than once, as playing or skipping again also runs through to
    // EndPhase. Once the phase is open, the offer must not come back.
    teller.onEnd.add({&offer, [&] { offer.object().setActive(ss.still && !phase.active()); }});
    // What these two lambdas capture are references, so they reach the scene's objects and not
    // locals of this function. Capturing a plain local by reference here would leave it dangling.
    // The still is read at the press, so it may be set after the scene was built.
    offer.onClick.add({&offer, [&] {
                           offer.object().setActive(false);
                           still.sprite = ss.still;
                           phase.setActive(true);
                       }});
}

}  // namespace

// The spinner is there from the start, the black panel comes after 2 seconds and the still after
// 4. The children are found by the names that `buildReward` gives them.
Routine StillPhaseController::present() {
    constexpr float kPause = 2;
    co_await seconds(kPause);
    blackout = object().child("Panel");
    blackout->setActive(true);
    co_await seconds(kPause);
    still = object().child("Still");
    still->setActive(true);
    // A touch on the header may be the user leaving, and the message would follow them.
    while (!input::pointerDown() || events::hitTest(input::pointerPosition()) != &object()) co_await nextFrame();
    PopUpManager::Instance().PopUpAlert("スチル001を取得しました", "確認",
                                        {this, &StillPhaseController::OnClickButton});
}

void StillPhaseController::OnClickButton() { Object::find("SS/Canvas")->child("BackButton").setActive(true); }

void StillPhaseController::OnBuckButton() { Object::find("SS")->get<SS>().BackHome(); }

void buildSS(Object& root) {
    auto& ss = root.add<SS>();
    Object& back = kit::canvas(root, "BackCanvas", kit::kOrderBackdrop);
    kit::backdrop(back, "Story/wallpaper", "BackGround").object().add<UIHue>().saturation = 0.6f;

    Object& canvas = kit::canvas(root, "Canvas");
    Object& textCon = buildChatBoard(canvas);
    WritingAnimation& indicator = buildTypingIndicator(canvas);
    buildOptionMenu(canvas, indicator.object(), {&ss, &SS::BackHome});

    Object& front = kit::canvas(root, "Canvas2", kit::kOrderPage + 1);
    buildHeader(front, ss);
    buildPictureViewer(front, indicator.object());

    Object& loader = root.addChild("CsvLoder");
    loader.add<CsvLoder>();

    Object& director = root.addChild("StroryTeller");
    // The indicator reads the player's bubble count through this, and the player removes the
    // indicator through `_ziamge`, so each needs the other before it starts.
    indicator._storyteller = director;
    auto& teller = director.add<MainStoryTeller>();
    // Enabling the player starts the story, so it has to wait until the board has its bubbles.
    teller.setEnabled(false);
    teller._textcon = textCon;
    teller._ziamge = indicator.object();
    buildReward(canvas, ss, teller);

    auto& setUp = director.add<InitStoryTeller>();
    setUp._csvLoder = loader;
    setUp._ss = root;
    setUp._writenAnim = indicator.object();
    setUp._textcon = textCon;
    setUp._leftfukidasi = textBubble(Side::Left);
    setUp._rightfukidasi = textBubble(Side::Right);
    setUp._leftimage = pictureBubble(Side::Left);
    setUp._rightimage = pictureBubble(Side::Right);
}

}  // namespace app
