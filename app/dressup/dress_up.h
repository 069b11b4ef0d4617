#pragma once

namespace app {

/// The scenes "DollDressUp" and "RoomDressUp", and their templates.
void registerDressUp();

}  // namespace app
