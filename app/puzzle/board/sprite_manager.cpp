/*
 * Loads the puzzle's pictures by name into lists whose order decides what an index means.
 */
#include "app/puzzle/board/sprite_manager.h"

#include "app/puzzle/board/bord_manager.h"
#include "common/puzzle.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

std::vector<Sprite> numbered(std::string_view name, int count) {
    std::vector<Sprite> list;
    for (int index = 0; index < count; ++index)
        list.push_back(resource<Sprite>(fmt::format("Puzzle/{}{}", name, index)));
    return list;
}

}  // namespace

SpriteManager::SpriteManager()
    : m_SpriteList(numbered("tile", common::puzzle::kColors)),
      m_SkillSpriteList(numbered("skill", common::puzzle::kColors)),
      m_BackGroundList(numbered("backdrop", common::puzzle::kBackdrops)),
      m_BackGroundPatternList(numbered("pattern", common::puzzle::kBackdrops)) {
    // Puts "row" at index SIDE_ELASE whatever the number of colours: with 5 tiles and a SIDE_ELASE
    // of 10, say, entries 5 to 9 become empty sprites.
    m_SpriteList.resize(BordManager::SIDE_ELASE);
    for (const char* path : {"Puzzle/row", "Puzzle/column", "Puzzle/cross", "Puzzle/bomb"}) {
        m_SpriteList.push_back(resource<Sprite>(path));
    }
    // The order matters, because the index is the mission kind: 1 is the erase frame and 2 the
    // score frame.
    for (const char* path : {"Puzzle/frame_practice", "Puzzle/frame_erase", "Puzzle/frame_score"}) {
        m_BordSpriteList.push_back(resource<Sprite>(path));
    }
}

}  // namespace app
