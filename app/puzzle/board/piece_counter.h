#pragma once

#include "app/puzzle/board/bord_manager.h"
#include "engine/ui/text.h"

namespace app {

/// One colour's skill button. It fills as tiles of its colour are erased; once full, a tap erases all of them.
class PieceCounter : public Component {
public:
    using CURRENT = BordManager::CURRENT;

    /// How many tiles fill it.
    static constexpr int kFull = 30;

    void ColorSkillOn();
    void SetSprite(const Sprite& spr);

    Ref<Text> text;
    /// Tiles still to erase before the skill is ready.
    int pieceCounter = 1;
    /// Tiles of its colour erased in this game.
    int pieceSummaryCount = 0;
    int kind = 0;
    /// Its skill has been set off and waits for the board.
    bool colorSkillFlag = false;
    Ref<Image> m_sprite;
    Ref<BordManager> bordManager;
    /// The game's state when the display was last refreshed.
    int current = 0;
    float m_Scale = 1;
    /// The skill is ready.
    bool skillOnFlag = false;

private:
    void start() override { object().localScale = {m_Scale, m_Scale, 1}; }
    void update() override;
    void Mask();
};

/// Adds a hidden row of skill buttons to the foot of `hud`.
Object& buildCounters(Object& hud, std::string name, int colors, BordManager& board);

}  // namespace app
