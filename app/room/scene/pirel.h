#pragma once

#include "app/frame/events/velmor_behaviour.h"
#include "engine/audio/audio.h"
#include "engine/model/mesh.h"

namespace engine {
class Slider;
}

namespace app {

/// What the dress-up scene or the decoration scene is to open as.
enum class DressUpSceneType { DressUp, Closet, Renovation, Form };

/// The root of the mascots' room. It is ready once the `ObjectController` has placed the decoration.
class Pirel : public VelmorBehaviour {
public:
    static inline DressUpSceneType menuKindRequest = DressUpSceneType::DressUp;
    /// The room's music has been started, and goes on through dressing up and decorating.
    static inline bool _bgmflag = false;

    Clip bgm_room;

    void LoadingComplate();

    void ButtonDressUp() { edit(DressUpSceneType::DressUp); }
    void ButtonCloset() { edit(DressUpSceneType::Closet); }
    void ButtonForm() { edit(DressUpSceneType::Form); }
    void ButtonRenovation() { edit(DressUpSceneType::Renovation); }
    /// These two ask first.
    void ButtonItemShop();
    void ButtonARCamera();
    void ItemShopTransition();
    void MascotCameraTransition();
    void ButonHomeBack();
    void ButtonFootMark();

    // ---- For a developer's scene, which sets these fields; in developer_tools.cpp.

    /// `RoomChange` shows texture A next.
    bool flag = false;
    Ref<Object> Tshirt, Taski, Tshirtkuro, mainCamera, Drovnka, slider, bars, room;
    std::shared_ptr<Texture> roomA_tex, roomB_tex;
    Ref<MeshRenderer> TargetMaterial;
    Ref<Object> tshirtBuuton, taskiBuuton, nakedBuuton, tshirtBuuton2;

    void Tsonoff() { Tshirt->setActive(false); }
    void TshirtOn() { wearOnly(Tshirt); }
    void Tshirt2On() { wearOnly(Tshirtkuro); }
    void TaskiOn() { wearOnly(Taski); }
    void NakedOn() { wearOnly(nullptr); }
    void BuutonDisplauOff();
    void RoomChange();
    void CameraPositonChange(const Slider& control);
    void CameraPositonXChange(const Slider& control);
    /// Loads the room in place of every scene.
    void PositionRest();

private:
    void start() override;
    void edit(DressUpSceneType kind);
    void leaveInSilence(std::string_view event);
    void wearOnly(Ref<Object> clothing);
};

/// The scene "Pirel", the mascots' template and the components of their props.
void registerRoom();

}  // namespace app
