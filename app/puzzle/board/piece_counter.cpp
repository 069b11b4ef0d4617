/*
 * Builds the row of colour skill buttons and keeps each one's display in step with its count.
 * `update` redraws the mask and ring until `pieceCounter` reaches zero, then latches
 * `skillOnFlag`, which stops the redrawing and shows the "Ready" chip. A tap in the player's turn
 * hands over to the board through `_m_PlayerCurrent` and starts the count again.
 */
#include "app/puzzle/board/piece_counter.h"

#include "app/frame/kit/kit.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

/// The count shows from here down.
constexpr int kShownFrom = 10;

void buildCounter(Object& row, const Place& place, BordManager& board) {
    // The child count is read before the disc is added, so an empty row gets Counter0, Counter1
    // and so on. The children's names below matter too: `update`, `Mask` and `SetSprite` look them
    // up.
    Object& disc = kit::group(row, fmt::format("Counter{}", row.childCount()), place);
    kit::addShadow(disc, kit::kPill);
    auto& counter = disc.add<PieceCounter>();
    counter.pieceCounter = PieceCounter::kFull;
    counter.bordManager = board;
    counter.m_sprite = kit::addPicture(disc);

    Image& mask = kit::picture(disc, "Mask", at::fill());
    mask.color = Color::hex(0xc6d3ea, 0.55f);
    // Mirrored, so that it withdraws the way that the ring grows.
    mask.fill = Image::Fill::Radial;
    mask.object().localScale.x = -1;
    Image& ring = kit::picture(disc, "Ring", at::fill(), "Kit/ring");
    ring.fill = Image::Fill::Radial;
    ring.color = kit::kAccent;
    kit::tint(ring);

    counter.text = kit::label(disc, "Text", at::bottomRight({-6, -8}, {52, 44}), "", kit::kHeading.in(kit::kWhite));
    counter.text->effect.outline = kit::kInk;
    kit::chip(disc, "Ready", at::bottomCentre(-14, {96, 36}), "TAP!", kit::kBadge);
    disc.child("Ready").setActive(false);
    kit::addButton(disc, {&counter, &PieceCounter::ColorSkillOn}, kit::Click::Silent);
}

}  // namespace

void PieceCounter::update() {
    if (!skillOnFlag) Mask();
    // Tests for exactly zero, so whatever lowers the count must not take it past that.
    if (pieceCounter == 0) {
        // Begun anew in every frame, the pulse would never get past its first.
        if (!tween::running(object())) tween::punchScale(object(), {0.4f, 0.4f, 0}, {.time = 2});
        skillOnFlag = true;
    }
    object().child("Ready").setActive(skillOnFlag);
    text->setEnabled(!skillOnFlag);
}

void PieceCounter::Mask() {
    current = BordManager::_m_PlayerCurrent;
    text->text = pieceCounter <= kShownFrom ? std::to_string(pieceCounter) : "";
    // With 12 of 30 left, the mask covers 0.4 and the ring 0.6, and the text stays blank because
    // 12 is above 10.
    const float missing = static_cast<float>(pieceCounter) / kFull;
    object().child("Mask").get<Image>().fillAmount = missing;
    object().child("Ring").get<Image>().fillAmount = 1 - missing;
}

void PieceCounter::ColorSkillOn() {
    if (BordManager::_m_PlayerCurrent != BordManager::OPERATION) return;
    if (!skillOnFlag) return logs::debug("カラースキル無理");

    logs::debug("カラースキルオン");
    BordManager::_m_PlayerCurrent = BordManager::COLOR_SKILL;
    colorSkillFlag = true;
    Mask();
    // The flag and the count go back together: with the count still at zero, the next `update`
    // would make the skill ready again.
    skillOnFlag = false;
    pieceCounter = kFull;
}

void PieceCounter::SetSprite(const Sprite& spr) { m_sprite->sprite = object().child("Mask").get<Image>().sprite = spr; }

Object& buildCounters(Object& hud, std::string name, int colors, BordManager& board) {
    constexpr float kLargest = 124;
    Object& row = kit::group(hud, std::move(name), at::bottom(0, 186));
    row.setActive(false);
    const float pitch = (kScreenSize.x - kit::kMargin) / colors;
    // Leaves at least 12 between discs: a pitch of 100 gives 88, and a pitch of 140 gives the
    // largest size, 124.
    const Vec2 size(std::min(kLargest, pitch - 12));
    for (int color = 0; color < colors; ++color) {
        // Centres the row: five colours sit at -2 to 2 pitches, four at -1.5 to 1.5.
        buildCounter(row, at::centre(size, {(color - (colors - 1) / 2.f) * pitch, 0}), board);
    }
    return row;
}

}  // namespace app
