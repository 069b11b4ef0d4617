/*
 * Sets the audio channels to the volumes kept in `SaveLoadManager` and writes changes back there
 * on request. The interface clicks go through `sePlay`, so a click cuts off whatever the first
 * effect channel is playing.
 */
#include "app/frame/sound/sound_manager.h"

#include <utility>

#include "app/frame/state/save_load_manager.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

void click(std::string_view path) { SoundManager::Instance().sePlay(resource<Clip>(path)); }

}  // namespace

SoundManager& SoundManager::Instance() {
    static Ref<SoundManager> instance;
    return persistentInstance(instance, "SoundManager");
}

void SoundManager::awake() {
    const auto& saved = SaveLoadManager::Instance();
    bgmSource.setLoop(true);
    // Nothing to save here: the values have just been read from there.
    SetVolumeBgm(saved.VolumeBgm, false);
    SetVolumeSe(saved.VolumeSe, false);
    SetVolumeVoice(saved.VolumeVoice, false);
}

// Records `music` in any case but plays the clip only on a change: ROOM after ROOM plays on, GAME
// after ROOM starts. `bgmStop` leaves `nowBgm` alone, so only after `silenceMusic` does the same
// tune start again.
void SoundManager::bgmKeep(PlayingNowBGM music, Clip clip) {
    if (std::exchange(nowBgm, music) != music) bgmPlay(std::move(clip));
}

void SoundManager::SetVolumeBgm(float volume, bool save) {
    bgmSource.setVolume(volume);
    if (save) SaveLoadManager::Instance().VolumeBgm = volume;
}

void SoundManager::SetVolumeSe(float volume, bool save) {
    seSource.setVolume(volume);
    seSource2.setVolume(volume);
    if (save) SaveLoadManager::Instance().VolumeSe = volume;
}

void SoundManager::SetVolumeVoice(float volume, bool save) {
    _voiceSource.setVolume(volume);
    if (save) SaveLoadManager::Instance().VolumeVoice = volume;
}

void SoundEffecter::HeaderBackButton() { click("Sounds/3tap_back"); }

void SoundEffecter::HeaderOpenButton() { click("Sounds/2tap_smal"); }

void SoundEffecter::OkButton() { click("Sounds/button13_yes"); }

void SoundEffecter::NoButton() { click("Sounds/button25_no"); }

void SoundEffecter::MoveScene() { click("Sounds/1tap_dai"); }

}  // namespace app
