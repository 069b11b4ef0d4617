#pragma once

#include "app/puzzle/board/bord_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/events.h"

namespace app {

/// Rocks its object from side to side: a bomb that is itching to go off.
class RockAnimator : public Component {
public:
    struct Controller {
        float degrees = 0;
        float secondsPerSwing = 1;
    };

    explicit RockAnimator(Controller controller) : controller_(controller) {}

private:
    void update() override;

    Controller controller_;
    float elapsed_ = 0;
};

/// One tile, and what the player's touch does with it. A swap exchanges the kinds of two tiles; the objects stay in
/// their cells, and only their pictures, each on a child, are seen to move.
class Piece : public Component, public PointerHandler {
public:
    enum class VECTOR { NOTING, TOP, RIGHT, LEFT, BOT };

    static inline Ref<Piece> previousSelected;
    static constexpr Color selectedColor = Color::grey(0.5f);

    bool special() const { return kind >= BordManager::SIDE_ELASE; }
    bool bomb() const { return kind == BordManager::BOMB_ELASE; }

    /// Reads the mark, and `GetIsChange` writes it.
    bool SetIsChange() const { return isChange; }
    void GetIsChange(bool flag) { isChange = flag; }
    bool SlideFlag() const { return isSlide; }
    /// Also forgets the direction.
    void SlideFlag(bool flag);

    /// Moves to the cell (`maxX`, `maxY`).
    void PositionSet(int maxX, int maxY, float spacingX, float spacingY, float posX, float posY);
    void SetSprite(Sprite spr, int setKind);
    void Select();
    void Deselect();
    void SwapSprite(Piece& piece);

    /// The hint's pulse.
    void pulse();
    /// A new special's entrance.
    void springUp();
    void fade(float from, float to, float seconds);

    bool handles(PointerAction action) const override;
    void onPointer(PointerAction action, const PointerData& event) override;

    int bordX = 0, bordY = 0;
    int kind = 0;
    float m_Scale = 1;
    Ref<SpriteRenderer> m_sprite;
    Ref<Piece> m_Piece;
    /// Marked: pressed, or about to go off.
    bool isChange = false;
    /// Taken by a square, or armed by a blast.
    bool dead = false;
    /// In a recorded erase group.
    bool elaseOverlapFlag = false;
    /// Part of the current touch.
    bool isTouched = false;
    /// Moved by the player.
    bool isSlide = false;
    /// Where a slid bomb is travelling.
    VECTOR slideVector = VECTOR::NOTING;
    Ref<BordManager> bordManager;
    RockAnimator::Controller controller;

private:
    enum class BombMove { Dragged, Pushed };

    void awake() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override { previousSelected = nullptr; }

    void press();
    void enter();
    void release();
    void cancelPress();

    // These are called on the selected tile.
    void dragBombOnto(Piece& target);
    void swapWith(Piece& target);
    void SlideVectorJudge(const Piece& target, BombMove move);

    void animateIfBomb();
    Object& face() const { return m_sprite->object(); }
};

}  // namespace app
