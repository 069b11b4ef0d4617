#pragma once

#include "app/frame/sound/sound_manager.h"

namespace app {

/// The board's sounds. It starts the game's music with its scene.
class Sound : public Component {
public:
    Sound();

    void EraseSound() { SoundManager::Instance().se2Play(eraseSE); }
    void EraseSPSound() { SoundManager::Instance().sePlay(eraseSPSE); }
    /// For a chain's step, from 1. The pitch rises, and begins again after the last sound.
    void CombSound(int comb) { SoundManager::Instance().sePlay(combSEList[(comb - 1) % combSEList.size()]); }
    void CleaSound() { SoundManager::Instance().sePlay(cleaSE); }
    void ChangeSound() { SoundManager::Instance().sePlay(changeSE); }
    void SelectSound() { SoundManager::Instance().sePlay(selectSE); }

    Clip changeSE, selectSE, eraseSE, eraseSPSE, cleaSE, BGM;
    std::array<Clip, 8> combSEList;

private:
    void start() override;
};

}  // namespace app
