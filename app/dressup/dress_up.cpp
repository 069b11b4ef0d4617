/*
 * Registers the builders of the dress-up scenes and of their two templates, so that the rest of
 * the program can ask for them by name.
 */
#include "app/dressup/dress_up.h"

#include "app/dressup/decoration/room_dress_up.h"
#include "app/dressup/doll/doll_dress_up.h"
#include "app/dressup/form/form_canvas.h"

namespace app {

void registerDressUp() {
    templates::define(std::string(ItemIconCreate::kTemplate), buildItemView);
    templates::define(std::string(kFormMascotTemplate), buildFormMascot);
    scenes::define("DollDressUp", buildDollDressUp);
    scenes::define("RoomDressUp", buildRoomDressUp);
}

}  // namespace app
