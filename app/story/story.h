#pragma once

namespace app {

/// Defines the story hub, its two lists, the two players and the emotion marks.
void registerStories();

}  // namespace app
