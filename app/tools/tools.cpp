#include "app/tools/tools.h"

#include "app/tools/calendar/calendar.h"

namespace app {

void registerTools() { scenes::define("Calendar", buildCalendar); }

}  // namespace app
