/*
 * Builds the frame and the answer card that surround a shot, and switches a scene between its two
 * layouts. Frame and card start hidden, and the card's buttons get their handlers in `popUp`,
 * which finds them by child name, so the names must match there.
 */
#include "app/room/camera/shot_kit.h"

#include "app/frame/kit/kit.h"

namespace app::shotKit {
namespace {

constexpr float kFrameWidth = 14;
constexpr Vec2 kPopUpSize{660, 330};
constexpr Vec2 kAnswerSize{188, kit::kTouch};
constexpr float kAnswerInset = 60;

}  // namespace

Object& sideways(Object& parent, std::string name) {
    // Width and height are swapped because the quarter turn swaps them back: the turned group then
    // covers the upright screen.
    Object& frame = kit::group(parent, std::move(name), at::centre({kScreenHeight, kScreenWidth}));
    frame.setLocalEuler({0, 0, 90});
    return frame;
}

void LayoutSwitch::ChangeLayout() {
    // The first upright part speaks for all the others, so `_upright` must not be empty.
    const bool upright = !_upright.front()->active();
    for (const Ref<Object>& part : _upright) part->setActive(upright);
    for (const Ref<Object>& part : _sideways) part->setActive(!upright);
}

Object& preview(Object& parent) {
    Object& frame = kit::group(parent, "PreviewImage");
    for (const Place& edge :
         {at::top(0, kFrameWidth), at::bottom(0, kFrameWidth), at::left(0, kFrameWidth), at::right(0, kFrameWidth)}) {
        kit::panel(frame, "Edge", edge, kit::kWhite, 0);
    }
    kit::chip(frame, "Word", at::topCentre(40, {260, 60}), "撮影しました");
    frame.setActive(false);
    return frame;
}

Object& popUpCard(Object& parent) {
    Object& card = kit::card(parent, "PopUpWindow", at::bottomCentre(60, kPopUpSize), kit::kWhite, kit::kDialogRadius);
    kit::label(card, "Title", at::top(34, 60), "この写真をどうする？", kit::kTitle);
    kit::button(card, "NGButton", at::bottomLeft({30, kAnswerInset}, kAnswerSize), "撮り直す", {},
                kit::Style::Secondary);
    kit::button(card, "OKButton", at::bottomCentre(kAnswerInset, kAnswerSize), "保存");
    kit::button(card, "ShareButton", at::bottomRight({30, kAnswerInset}, kAnswerSize), "シェア");
    card.setActive(false);
    return card;
}

}  // namespace app::shotKit
