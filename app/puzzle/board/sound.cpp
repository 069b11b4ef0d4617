/*
 * Looks up the board's clips when the component is built, so that playing one later just hands it
 * to the SoundManager.
 */
#include "app/puzzle/board/sound.h"

#include "engine/assets/resources.h"

namespace app {
namespace {

Clip clip(std::string_view name) { return resource<Clip>(fmt::format("Sounds/Puzzle/{}", name)); }

}  // namespace

Sound::Sound()
    : changeSE(clip("change")),
      selectSE(clip("select")),
      eraseSE(clip("erase")),
      eraseSPSE(clip("blast")),
      cleaSE(clip("clear")),
      BGM(clip("music")) {
    // Files count from 1 and entries from 0: combSEList[0] holds "chain1".
    for (size_t step = 0; step < combSEList.size(); ++step) combSEList[step] = clip(fmt::format("chain{}", step + 1));
}

void Sound::start() {
    SoundManager::Instance().nowBgm = SoundManager::GAME;
    SoundManager::Instance().bgmPlay(BGM);
}

}  // namespace app
