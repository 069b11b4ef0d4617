/*
 * Scrolls a board by moving its top edge. `GUI_PositionController` holds the limit, and
 * `GUI_TouchMove` turns drags, wheel steps and the coasting after a release into offsets, clamping
 * after each move. `buildBoard` puts both on one object.
 */
#include "app/frame/board/board.h"

#include "app/frame/kit/surfaces.h"
#include "engine/input/input.h"

namespace app {

void GUI_PositionController::SetPotision(float bottomline) {
    // Positions below the top are negative. With `Bottom` 800, content ending at -1000 gives a
    // limit of 200; content that fits leaves the old limit as it was.
    if (bottomline < -Bottom) _bottomLinePosition = -(Bottom + bottomline);
}

void GUI_PositionController::UpdatePotision(float bottomline) {
    SetPotision(bottomline);
    if (bottomline < -Bottom) setOffset(_bottomLinePosition);
}

bool GUI_TouchMove::handles(PointerAction action) const {
    return action == PointerAction::Drag || action == PointerAction::EndDrag || action == PointerAction::Scroll;
}

void GUI_TouchMove::onPointer(PointerAction action, const PointerData& event) {
    constexpr float kWheelNotch = 110;
    if (!_positionController) return;
    if (action == PointerAction::EndDrag) {
        SwipeSpeed = event.delta.y;
        logs::debug("SwipeSpeed = {}", SwipeSpeed);
        switchRoutine(swipecol, SwipeController());
        return;
    }
    drag(action == PointerAction::Scroll ? -event.delta.y * kWheelNotch : event.delta.y);
    MoveStop();
    logs::debug("delta = {} offset = {}", event.delta.y, _positionController->offset());
}

void GUI_TouchMove::update() {
    // A press ends the coasting: from 0 the next step crosses zero and the routine returns.
    if (input::pointerDown()) SwipeSpeed = 0;
}

void GUI_TouchMove::scrollBy(float distance) {
    _positionController->setOffset(_positionController->offset() + distance);
}

void GUI_TouchMove::MoveStop() {
    _positionController->setOffset(std::max(0.f, _positionController->offset()));
    stopAtBottomLine();
}

void GUI_TouchMove::stopAtBottomLine() {
    _positionController->setOffset(std::min(_positionController->offset(), _positionController->_bottomLinePosition));
}

// Loses one unit a frame and stops once the speed changes sign: 2.5 scrolls by 1.5, then 0.5, then
// ends.
Routine GUI_TouchMove::SwipeController() {
    while (true) {
        const float direction = SwipeSpeed >= 0 ? 1 : -1;
        SwipeSpeed -= direction;
        if (SwipeSpeed * direction < 0) co_return;
        scrollBy(SwipeSpeed);
        MoveStop();
        co_await nextFrame();
    }
}

void GUI_TouchMove2::MoveStop() {
    // Here the lower edge is what moves, so it is kept from rising above `kScreenHeight`.
    object().setOffsetMin({object().offsetMin().x, std::min(object().offsetMin().y, kScreenHeight)});
    stopAtBottomLine();
}

void ChatController::start() {
    Header = Object::find("Header");
    _fukidashiBottomPosition = {0, -Header->size().y};
}

Object& buildBoard(Object& parent, std::string name) {
    Object& board = kit::group(parent, std::move(name));
    board.add<TouchArea>();
    // The height is read once, so a later resize does not change the limit.
    board.add<GUI_PositionController>().Bottom = board.size().y;
    board.add<GUI_TouchMove>();
    return board;
}

}  // namespace app
