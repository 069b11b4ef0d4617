#pragma once

#include "app/frame/state/status_keeper.h"
#include "app/puzzle/board/displays.h"
#include "server/core/call.h"
#include "server/server.h"
#include "tests/driver/journey.h"
#include "tests/driver/puzzle_table.h"

namespace app {

using Table = driver::PuzzleTable;
using Cell = Table::Cell;

struct PuzzleJourney : driver::Journey {
    Table table() { return Table(app()); }

    /// To the puzzle home, past its tutorial.
    void arrive() {
        launch("GameHome");
        tap("OK");
    }

    /// From the puzzle home to the first turn of the game behind that button.
    void play(const std::string& button) {
        tap("@" + button);
        table().begin();
    }

    void onServer(const std::function<void(server::Context&, server::UserId)>& work) {
        app().server().transact([&](server::Context& context) { work(context, std::stoi(StatusKeeper::UserID)); });
    }

    /// The day that the clock starts on has the erasing event, and the next the time attack.
    void startOnTimeAttackDay() { *options.now += std::chrono::days(1); }

    static void spendAllMoves() { Table::board().SetPlayerStepNum(-Table::board().playerSteps); }
};

}  // namespace app
