#pragma once

#include "app/prelude.h"
#include "app/profile/push/push_topics.h"
#include "engine/render/texture.h"

namespace app {

/// The notification panel. It turns the saved switches (a master, and one for each category and each series) into
/// topic subscriptions, and tells the server whether it may push to this device at all.
class Push_OP : public Component {
public:
    static constexpr auto& info_list = pushTopics::info_list;
    static constexpr auto& unit_list = pushTopics::unit_list;

    // The switches' keys, which also name their pictures.
    static constexpr std::string_view CD = info_list[0], BD_DVD = info_list[1], TV = info_list[2], RADIO = info_list[3],
                                      EVENT = info_list[4], SHOP = info_list[5], COLLABO = info_list[6],
                                      GOODS = info_list[7], BOOK = info_list[8], GAME = info_list[9],
                                      STAGE = info_list[10];
    static constexpr std::string_view MARWICK = unit_list[0], BRELLO = unit_list[1], KV = unit_list[2],
                                      TOLLIVAN = unit_list[3], WENDRIGO = unit_list[4], SEVRANE = unit_list[5],
                                      ULMARO = unit_list[6];
    static constexpr std::string_view PUSH_SET = pushTopics::kMaster, INFO_ZEN = "INFO_ZEN", UNIT_ZEN = "UNIT_ZEN";

    /// The master switch's pictures, and those of the others.
    Sprite pushon_bt, pushoff_bt, on_bt, off_bt;
    /// While set, `Info_set` and `Unit_set` do nothing.
    bool info_zen = false;
    bool unit_zen = false;

    /// At every opening: brings the subscriptions, the server's token and the pictures in line with the switches.
    void PushBt_init();

    void PushChange_bt();
    void Push_ONChange_bt();
    void Push_OFFChange_bt();

    void InfoChange_bt(std::string_view category);
    void UnitChange_bt(std::string_view series);
    /// Each brings the topics of one switch in line.
    void Info_set(std::string_view category);
    void Unit_set(std::string_view series);
    /// Each turns on all switches of its kind.
    void InfozenChange_bt();
    void UnitzenChange_bt();

    void I_bt0() { I_bt1(); }
    void I_bt1() { InfoChange_bt(CD); }
    void I_bt2() { InfoChange_bt(BD_DVD); }
    void I_bt3() { InfoChange_bt(TV); }
    void I_bt4() { InfoChange_bt(RADIO); }
    void I_bt5() { InfoChange_bt(EVENT); }
    void I_bt6() { InfoChange_bt(SHOP); }
    void I_bt7() { InfoChange_bt(COLLABO); }
    void I_bt8() { InfoChange_bt(GOODS); }
    void I_bt9() { InfoChange_bt(BOOK); }
    void I_bt10() { InfoChange_bt(GAME); }
    void I_bt11() { InfoChange_bt(STAGE); }

    void U_bt0() { U_bt1(); }
    void U_bt1() { UnitChange_bt(MARWICK); }
    void U_bt2() { UnitChange_bt(BRELLO); }
    void U_bt3() { UnitChange_bt(KV); }
    void U_bt4() { UnitChange_bt(TOLLIVAN); }
    void U_bt5() { UnitChange_bt(WENDRIGO); }
    void U_bt6() { UnitChange_bt(SEVRANE); }
    void U_bt7() { UnitChange_bt(ULMARO); }

private:
    void applyMaster();
    void showSwitch(std::string_view key);
    void GetJson() { logs::debug("The server has the push token"); }
};

/// Fills in the panel, and gives the object that carries its `Push_OP`.
Object& buildPushPanel(Object& panel);

}  // namespace app
