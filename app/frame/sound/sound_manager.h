#pragma once

#include "app/frame/events/event_dispatcher.h"
#include "engine/audio/audio.h"

namespace app {

/// The app's sound: looping music, two effect channels and a voice, at the saved volumes. Playing a clip replaces
/// what its channel was playing.
class SoundManager : public EventDispatcher {
public:
    enum class PlayingNowBGM { NOTING, TOP_MENU, ROOM, URANAI, GAME };
    using enum PlayingNowBGM;

    static SoundManager& Instance();

    void bgmPlay(Clip clip) { bgmSource.play(std::move(clip)); }
    void bgmPlayts(Clip clip) { bgmPlay(std::move(clip)); }
    void bgmStop() { bgmSource.stop(); }

    /// Plays `clip` as `music`, unless that is playing already: screens that share a tune do not restart it.
    void bgmKeep(PlayingNowBGM music, Clip clip);

    /// Stops the music so that the next screen with any begins its own afresh.
    void silenceMusic() {
        bgmStop();
        nowBgm = NOTING;
    }

    void sePlay(Clip clip) { seSource.play(std::move(clip)); }
    void seStop() { seSource.stop(); }
    void se2Play(Clip clip) { seSource2.play(std::move(clip)); }
    void se2Stop() { seSource2.stop(); }
    void VoicePlay(Clip clip) { _voiceSource.play(std::move(clip)); }
    void VoiceStop() { _voiceSource.stop(); }

    /// From 0 to 1. Unless saved, it holds for this run only.
    void SetVolumeBgm(float volume, bool save);
    void SetVolumeSe(float volume, bool save);
    void SetVolumeVoice(float volume, bool save);

    PlayingNowBGM nowBgm = NOTING;

    AudioChannel bgmSource;
    AudioChannel seSource;
    AudioChannel seSource2;
    AudioChannel _voiceSource;

private:
    void awake() override;
};

/// The interface's five clicks, on the first effect channel.
struct SoundEffecter {
    static void HeaderBackButton();
    /// A dialog or panel opens.
    static void HeaderOpenButton();
    static void OkButton();
    static void NoButton();
    /// A tap that changes the screen.
    static void MoveScene();
};

/// A place for a scene to hang its sound on; it plays nothing.
class SoundController : public Component {
public:
    void SceneMoveSound() {}
};

}  // namespace app
