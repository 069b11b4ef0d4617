#pragma once

namespace app {

/// Defines the scenes of the everyday tools: "Calendar", "Alarm", "Uranai", "CD" and "MusicList".
void registerTools();

}  // namespace app
