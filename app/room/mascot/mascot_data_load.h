#pragma once

#include "app/room/mascot/mascot_builder.h"
#include "engine/physics/collider.h"

namespace app {

/// Builds the user's mascots outside the room, without the friend's and without behaviour. A record that has none
/// gives an alert and the way back.
class MascotDataLoad : public MascotBuilder {
public:
    using Characters = common::Characters;
    using charas = common::charas;

    /// The path of the roots' template, which calls `rig::buildRoot` and says where they stand.
    std::string _resouce;
    /// Every mascot is dressed and animated.
    bool _initendflag = false;
    /// The tag of the mascot that the AR camera has selected.
    std::string _nowtouchtagname;
    int _listno = 0;

    /// Reads the record again and applies one mascot's size. An index that is not a built mascot's does nothing.
    void InitScale(int index);

private:
    void start() override { startRoutine(LoadCharaData()); }
    Routine LoadCharaData();
    void getJson(const std::string& text);
    void getScaleJson(const std::string& text);
    Routine build();
};

/// The base of the AR camera's touch control: what `ARCameraInit` hands the first selection to.
class MascotTouchControl : public Component {
public:
    /// What the latest tap met, and the selected mascot.
    std::optional<RaycastHit> hit, deltahit;
};

/// Lies beside `MascotDataLoad`, disabled until the mascots are dressed. It then leaves only the first one shown,
/// selects it and enables the touch control.
class ARCameraInit : public Component {
public:
    /// Carries the `MascotTouchControl`.
    Ref<Object> _touchPanel;

private:
    void start() override;
};

}  // namespace app
