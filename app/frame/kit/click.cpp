/*
 * Plays the sound effect that belongs to a kind of click, for the listeners that the kit's
 * controls add; `Click::Silent` returns without calling `SoundEffecter`.
 */
#include "app/frame/kit/controls.h"
#include "app/frame/sound/sound_manager.h"

namespace app::kit {

void play(Click click) {
    switch (click) {
        case Click::Open: return SoundEffecter::HeaderOpenButton();
        case Click::Ok: return SoundEffecter::OkButton();
        case Click::No: return SoundEffecter::NoButton();
        case Click::Back: return SoundEffecter::HeaderBackButton();
        case Click::MoveScene: return SoundEffecter::MoveScene();
        case Click::Silent: return;
    }
}

}  // namespace app::kit
