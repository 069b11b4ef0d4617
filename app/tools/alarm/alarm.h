#pragma once

#include <cstdint>

#include "app/frame/events/velmor_behaviour.h"
#include "engine/audio/audio.h"
#include "engine/ui/wheel_picker.h"

namespace app {

/// The alarm: a time of day picked on two wheels, a switch, and a desktop notification at that time that comes also
/// when the app is closed.
///
/// The time, the switch and the delay live in the preferences. Switching on schedules the notification for the time
/// shown, and switching off cancels it. While the screen is open it watches the clock and shows the alarm as off once
/// its time has passed.
class Alarm : public VelmorBehaviour {
public:
    static constexpr int kNotificationId = 1;

    Ref<WheelPicker> h_ScrollRect, m_ScrollRect;
    Ref<Object> picker_Obj, picker_view;
    Ref<Object> alarm_on_bt;
    Routine pickerload;
    int kanshi = 0;
    int kan_ji = 0, kan_hun = 0;
    std::int64_t kan_setd = 0;
    bool test = false;
    Clip bgm_TopMenu;

    /// Milliseconds from now to the next `hour`:`minute`, from 1 s to a whole day.
    static std::int64_t Time_delay(int hour, int minute);

    void Picker_viewbt();
    void Time_set();
    void Picker_closbt();
    void Picker_closbt2();
    void Set_offbt();
    void Set_onbt();
    void TopMenu() { DispatchEvent(VelmorEvent::TOP_MENU); }

private:
    void start() override;
    void update() override;
    void onDestroy() override { DestroyListener(); }

    Routine load();
    void check();
    void watch();
    void showTime(int hour, int minute);
    void hidePicker();
    void scheduleNotification();
};

void buildAlarm(Object& root);

}  // namespace app
