#pragma once

#include "app/room/mascot/mascot_builder.h"
#include "engine/audio/audio.h"

namespace app {

/// Fills the room from the server's record: the mascots, which then come to life, and the decoration. It also routes
/// taps to the mascots, watches over their talks and holds the room's sounds.
class ObjectController : public MascotBuilder {
public:
    /// The scene's root.
    Ref<Object> pirel;
    Ref<Object> Room;
    Clip se_shot, se_menuclose, se_menuopen, se_act_janken_win, se_act_janken_lose, se_mascot_touch, se_act_hitouch;
    /// The tap router, of which only one runs at a time.
    Routine objContnCol;

    void StartCoroutineObjCon() { switchRoutine(objContnCol, TouchMode()); }
    void StopCoroutineObjCon();

    /// What the pointer went down on in this frame. A touch that a control or a dialog takes is none of the room's.
    Ref<Object> tappedObject() const;

    /// Turns two talkers to each other, and sends one who is left alone away.
    void StartColObservaCharaCommunication() { startRoutine(ObservaCharaCommunication()); }
    /// Ends every talk.
    void ResetCharaComm();

    /// Destroys the first mascot.
    void objDestroy();
    static void InitObjectScale(Object& object, float x, float y, float z) { object.localScale = {x, y, z}; }

private:
    void start() override { LoadCharaData(); }
    /// The mascots go with the scene.
    void onDestroy() override { ListChara.clear(); }
    void LoadCharaData();
    void getJson(const std::string& text);
    Routine build();

    Routine TouchMode();
    void route(Object& tapped);
    Routine ObservaCharaCommunication();
};

}  // namespace app
