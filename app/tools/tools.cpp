#include "app/tools/tools.h"

#include "app/tools/alarm/alarm.h"
#include "app/tools/calendar/calendar.h"
#include "app/tools/fortune/uranai.h"

namespace app {

void registerTools() {
    scenes::define("Calendar", buildCalendar);
    scenes::define("Alarm", buildAlarm);
    scenes::define("Uranai", buildUranai);
    templates::define("PopUp/PopUpUranai", buildLuckyCoinDialog);
}

}  // namespace app
