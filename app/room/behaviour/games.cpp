/*
 * Builds and runs the two games that a mascot plays with the user, a hand game with three cards
 * and a ring to be tapped. The mascot's act shows the cards or the ring and then polls a flag,
 * which the user's press clears. The hand game settles its result at the press, before the act
 * reads it.
 */
#include "app/room/behaviour/games.h"

#include "app/frame/kit/kit.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

constexpr float kRingSize = 170;
/// Where the middle of the ring is clear of the screen's edges, the header and the menu's button.
constexpr Rect kRingArea{{kRingSize / 2, 220}, {kScreenWidth - kRingSize / 2, 1100}};

void addHand(JankenSystem& game, const char* hand, const char* caption, float x, void (JankenSystem::*choice)()) {
    // The card is named after its hand, and choose finds the chosen one by that name.
    Object& card = kit::card(game.object(), hand, at::centre({200, 236}, {x, 270}), kit::kWhite, kit::kDialogRadius);
    kit::panel(card, "Disc", at::topCentre(18, Vec2(152)), kit::kAccentSoft, kit::kPill);
    kit::picture(card, "Hand", at::topCentre(28, Vec2(132)),
                 fmt::format("Room/hand_{}", JankenSystem::assetWord(hand)));
    kit::label(card, "Text", at::bottom(12, 50), caption, kit::kHeading);
    // The chosen hand stays in view as it is.
    kit::addButton(card, {&game, choice}, kit::Click::Ok).disabledTint = Color::white();
}

void buildRing(Object& canvas) {
    // Anchored at the bottom left with its pivot in the middle, so anchoredPosition is the ring's
    // centre in screen terms.
    Object& ring = kit::group(canvas, "Circle", at::bottomLeft({0, 0}, Vec2(kRingSize)).pivoted(Vec2(0.5f)));
    // Switched off before LockOnPointer is added, whose onEnable needs a target that the act sets
    // later.
    ring.setActive(false);
    ring.add<LockOnPointer>();
    kit::addButton(ring, {&ring.add<Circle>(), &Circle::TouchAction}, kit::Click::Silent);

    Object& pulse = kit::picture(ring, "Ring", at::fill(), "Room/ring").object();
    tween::scaleTo(pulse, Vec3(0.82f), {.time = 0.5f, .ease = Ease::InOutSine, .loop = tween::Loop::PingPong});
    kit::chip(ring, "Hint", at::bottomCentre(-48, {140, 44}), "タッチ！", kit::kBadge);
}

}  // namespace

void JankenSystem::choose(int number) {
    _handnum = number;
    for (Object* button : object().children()) {
        if (button->name == hand[number]) {
            button->get<Button>().interactable = false;
        } else {
            button->setActive(false);
        }
    }
    Roulette();
}

void JankenSystem::Roulette() {
    _myhand = hand.at(_handnum);
    _playerwin = Random::range(0, 2) == 0;
    // The outcome is drawn first, evenly, and the mascot's hand follows from it, so there is no
    // draw. The entry after the player's hand loses to it and the one before beats it; both must
    // exist, or at throws.
    _mascothand = hand.at(_handnum + (_playerwin ? 1 : -1));
    logs::debug("_myhand{}", _myhand);
    // Cleared last, as it lets the waiting act go on to read the hands and the result.
    _jankenflag = false;
}

void JankenSystem::HitBoxReset() {
    for (Object* button : object().children()) button->get<Button>().interactable = true;
}

void JankenSystem::showButtons(bool shown) {
    for (Object* button : object().children()) button->setActive(shown);
}

std::string_view JankenSystem::assetWord(std::string_view hand) {
    // Anything but the first two names gives "per", an unknown or empty one too.
    return hand == "Gu" ? "goo" : hand == "Choki" ? "choki" : "per";
}

void Circle::TouchAction() {
    _touchflag = false;
    object().setActive(false);
}

void LockOnPointer::onEnable() {
    const Vec2 seen = Camera::main()->worldToScreen(target->position());
    // Placed once at each enabling. A target seen at x 20 puts the centre at 85, half the ring's
    // size, so the ring stays whole on the screen.
    rectTransform->anchoredPosition = glm::clamp(seen, kRingArea.min, kRingArea.max);
}

void buildGames(Object& root) {
    // The acts look up "JankenSystem" and "WorldSpaceUI/Circle" by these names, so a renaming must
    // be made there too.
    auto& game = kit::canvas(root, "JankenSystem").add<JankenSystem>();
    addHand(game, "Gu", "グー", -228, &JankenSystem::StartJankenGu);
    addHand(game, "Choki", "チョキ", 0, &JankenSystem::StartJankenChoki);
    addHand(game, "Per", "パー", 228, &JankenSystem::StartJankenPer);
    game.showButtons(false);

    buildRing(kit::canvas(root, "WorldSpaceUI"));
}

}  // namespace app
