/*
 * Ties names to builder functions, for the scenes and for one popup template; nothing is built
 * here, since only the functions are handed over.
 */
#include "app/tools/tools.h"

#include "app/tools/alarm/alarm.h"
#include "app/tools/calendar/calendar.h"
#include "app/tools/fortune/uranai.h"
#include "app/tools/music/cd.h"

namespace app {

void registerTools() {
    scenes::define("Calendar", buildCalendar);
    scenes::define("Alarm", buildAlarm);
    scenes::define("Uranai", buildUranai);
    scenes::define("CD", buildCD);
    scenes::define("MusicList", buildMusicList);
    templates::define("PopUp/PopUpUranai", buildLuckyCoinDialog);
}

}  // namespace app
