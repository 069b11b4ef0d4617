/*
 * Turns touches on a tile into swaps and blasts, and shows them. A press on an ordinary tile or a
 * bomb stores it in the static `previousSelected`; entering another tile then makes the selected
 * one swap or, if it is a bomb, go off in that direction. The outcome is handed to the board
 * through the shared state `_m_PlayerCurrent`, which also bars new moves until it is `OPERATION`
 * again. Kinds and sprites change hands while the objects keep their cells, so the animations act
 * on the child that carries the picture.
 */
#include "app/puzzle/board/piece.h"

#include "app/puzzle/board/debug_mode.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

constexpr float kSwapSeconds = 0.12f;
constexpr float kRefusalSeconds = 0.9f;

bool playerMayAct() { return BordManager::_m_PlayerCurrent == BordManager::OPERATION; }

/// Shows a swap that stays: the picture comes in from the other cell.
void slideIn(Object& face, Vec3 fromOffset) {
    // An unfinished animation would otherwise leave the picture away from its cell, and the new
    // one would start from there.
    tween::stop(face);
    face.setLocalPosition(Vec3(0));
    tween::moveFrom(face, fromOffset, {.time = kSwapSeconds, .ease = Ease::OutCubic});
}

/// Shows a swap that is undone: the picture starts for the other cell and springs back.
void bump(Object& face, Vec3 towards) {
    tween::stop(face);
    face.setLocalPosition(Vec3(0));
    tween::punchPosition(face, towards, {.time = kRefusalSeconds});
}

}  // namespace

void RockAnimator::update() {
    elapsed_ += Time::delta();
    // One full cycle takes `secondsPerSwing`, which must not be zero. With 1, the tilt is
    // `degrees` after 0.25 s and the opposite after 0.75 s.
    const float swing = std::sin(glm::two_pi<float>() * elapsed_ / controller_.secondsPerSwing);
    object().setLocalEuler({0, 0, controller_.degrees * swing});
}

void Piece::awake() {
    m_Piece = this;
    bordManager = object().tryGetInParents<BordManager>();
}

void Piece::start() {
    isChange = dead = false;
    // The selection is shared by all tiles, so any tile that starts drops it.
    previousSelected = nullptr;
}

// A hidden tile is not told of its release.
void Piece::onDisable() {
    // `cancelPress` recolours the sprite, hence the check that there still is one.
    if (previousSelected.get() == this && m_sprite) cancelPress();
}

void Piece::SlideFlag(bool flag) {
    isSlide = flag;
    // Because the direction is cleared here, the flag has to be set before `SlideVectorJudge` is
    // called.
    slideVector = VECTOR::NOTING;
}

void Piece::PositionSet(int maxX, int maxY, float spacingX, float spacingY, float posX, float posY) {
    bordX = maxX;
    bordY = maxY;
    object().setPosition({maxX * spacingX - posX, maxY * spacingY - posY, object().position().z});
}

void Piece::SetSprite(Sprite spr, int setKind) {
    m_sprite->sprite = std::move(spr);
    object().localScale = {m_Scale, m_Scale, object().localScale.z};
    kind = setKind;
    // Reads `kind`, so it must follow the assignment.
    animateIfBomb();
}

void Piece::animateIfBomb() {
    // Brings the rocking into line with `kind`: a bomb gains an animator unless it has one, and
    // any other tile loses it and is set upright, so that it does not keep the tilt of the last
    // swing.
    auto* animator = object().tryGet<RockAnimator>();
    if (bomb() && !animator) object().add<RockAnimator>(controller);
    if (bomb() || !animator) return;
    animator->setEnabled(false);
    animator->destroy();
    object().setLocalEuler(Vec3(0));
}

void Piece::Select() {
    isChange = true;
    m_sprite->color = selectedColor;
    previousSelected = this;
}

void Piece::Deselect() {
    m_sprite->color = Color::white();
    previousSelected = nullptr;
}

// Calling it a second time undoes it, which `swapWith` relies on. Marks and touch flags stay with
// their objects.
void Piece::SwapSprite(Piece& piece) {
    std::swap(m_sprite->sprite, piece.m_sprite->sprite);
    std::swap(kind, piece.kind);
    animateIfBomb();
    piece.animateIfBomb();
}

void Piece::pulse() { tween::punchScale(object(), {0.4f, 0.4f, 0}, {.time = 2}); }

void Piece::springUp() { tween::punchScale(object(), {0.7f, 0.7f, 0}, {.time = 1}); }

void Piece::fade(float from, float to, float seconds) {
    m_sprite->color.a = from;
    tween::value(object(), from, to, {this, [this](float alpha) { m_sprite->color.a = alpha; }},
                 {.time = seconds, .ease = to > from ? Ease::OutQuad : Ease::InCubic});
}

bool Piece::handles(PointerAction action) const {
    return action == PointerAction::Down || action == PointerAction::Enter || action == PointerAction::Up;
}

void Piece::onPointer(PointerAction action, const PointerData&) {
    if (action == PointerAction::Down) press();
    if (action == PointerAction::Enter) enter();
    if (action == PointerAction::Up) release();
}

void Piece::press() {
    // An existing selection blocks a second press, so one touch at a time is followed.
    if (!playerMayAct() || bordManager->playerSteps <= 0 || previousSelected) return;
    isTouched = true;
    // Ordinary tiles and bombs wait for a drag or a release; the other specials go off at once and
    // are never selected.
    if (!special() || bomb()) return Select();
    isChange = true;
    BordManager::_m_PlayerCurrent = BordManager::SP_ERASE;
}

void Piece::enter() {
    // A press outlasts the player's turn when a dragged bomb is going off or the time runs out.
    if (!playerMayAct() || !previousSelected || !previousSelected->isTouched || isTouched) return;
    // Taken as a reference now, because `Deselect` clears `previousSelected`.
    Piece& selected = *previousSelected;
    if (selected.bomb()) return selected.dragBombOnto(*this);

    // Only direct neighbours swap: from (2, 3), the tile (3, 3) is at distance 1, while (3, 4) is
    // at 2 and ends the press.
    if (std::abs(selected.bordX - bordX) + std::abs(selected.bordY - bordY) == 1) return selected.swapWith(*this);
    selected.isTouched = isChange = false;
    selected.Deselect();
    Deselect();
}

void Piece::release() {
    if (previousSelected && previousSelected->bomb() && playerMayAct()) {
        previousSelected->isTouched = false;
        isChange = true;
        BordManager::_m_PlayerCurrent = BordManager::SP_ERASE;
    } else {
        cancelPress();
    }
}

void Piece::cancelPress() {
    // A bomb that was only held must not go off with the next blast.
    if (bomb() && isTouched && !isSlide) isChange = false;
    // Nothing is selected after a press on a special that fired at once.
    if (previousSelected) previousSelected->isTouched = false;
    isTouched = false;
    Deselect();
}

void Piece::dragBombOnto(Piece& target) {
    SlideFlag(true);
    SlideVectorJudge(target, BombMove::Dragged);
    target.isChange = true;
    BordManager::_m_PlayerCurrent = BordManager::SP_ERASE;
}

void Piece::swapWith(Piece& target) {
    // Noted before the swap, after which `target` no longer holds the special's kind. The special
    // then sits in this tile, which `Select` has already marked, and so it fires from here.
    target.isChange = target.special();
    BordManager::_m_PlayerCurrent = target.special() ? BordManager::SP_ERASE : BordManager::SEARCH_PIECE_ERASE;
    if (target.bomb()) {
        SlideFlag(true);
        SlideVectorJudge(target, BombMove::Pushed);
    }
    // One press tries one swap.
    isTouched = false;

    const Vec3 toTarget((target.bordX - bordX) * bordManager->tileSpacingX,
                        (target.bordY - bordY) * bordManager->tileSpacingY, 0);
    SwapSprite(target);
    const bool stays = DEBUG_MODE::suverMusi || bordManager->CanBeReplaced() || target.isChange;
    const auto show = stays ? slideIn : bump;
    // The sprites have changed hands, so the picture now in this cell has to start from the
    // target's.
    show(face(), toTarget);
    show(target.face(), -toTarget);
    // The selection is left for the release to clear, and no step is spent.
    if (!stays) return SwapSprite(target);

    isSlide = target.isSlide = true;
    if (!bordManager->practiceMode) --bordManager->playerSteps;
    Deselect();
    target.Deselect();
}

// `columns` is 1 when the target lies to the left. A dragged bomb then travels LEFT towards it; a
// pushed one comes out of the target's cell into this one and travels RIGHT. Rows are judged last
// and so decide on a diagonal.
void Piece::SlideVectorJudge(const Piece& target, BombMove move) {
    const bool dragged = move == BombMove::Dragged;
    const int columns = bordX - target.bordX;
    const int rows = bordY - target.bordY;
    if (columns != 0) slideVector = (columns == 1) == dragged ? VECTOR::LEFT : VECTOR::RIGHT;
    if (rows != 0) slideVector = (rows == 1) == dragged ? VECTOR::BOT : VECTOR::TOP;
}

}  // namespace app
