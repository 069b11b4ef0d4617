#pragma once

#include "app/prelude.h"
#include "engine/render/texture.h"

namespace app {

/// The puzzle's pictures. An index that has none gives an empty sprite.
class SpriteManager : public Component {
public:
    SpriteManager();

    /// By tile kind.
    Sprite GetSprite(int index) const { return entry(m_SpriteList, index); }
    /// By colour: for the colour skill's buttons and the mission's icon.
    Sprite GetSkillSprite(int index) const { return entry(m_SkillSpriteList, index); }
    /// The start panel's frame, by mission kind; 0 is practice.
    Sprite GetBordSpriteList(int index) const { return entry(m_BordSpriteList, index); }
    Sprite GetBackGround(int index) const { return entry(m_BackGroundList, index); }
    Sprite GetBackGroundPattern(int index) const { return entry(m_BackGroundPatternList, index); }

    std::vector<Sprite> m_SpriteList, m_SkillSpriteList, m_BordSpriteList, m_BackGroundList, m_BackGroundPatternList;

private:
    static Sprite entry(const std::vector<Sprite>& list, int index) {
        return index >= 0 && index < std::ssize(list) ? list[index] : Sprite();
    }
};

}  // namespace app
