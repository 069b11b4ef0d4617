#pragma once

#include "app/prelude.h"
#include "engine/ui/text.h"

// The graphs that fetch the scores for the puzzle home, and show them.
namespace app {

/// Writes the user's best scores into `labels`, from easy to hard, when `host` starts.
void addBestScores(Object& host, std::array<Ref<Text>, 3> labels);

/// Adds the event ranking's dialog to `host`, and writes the event's name into `eventName` when `host` starts.
/// The callback fetches the ranking anew and opens the dialog.
Callback<> addRanking(Object& host, Text& eventName);

}  // namespace app
