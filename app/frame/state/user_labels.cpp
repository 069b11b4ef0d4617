/*
 * Fills the labels once, at start, so an id that changes later does not reach a label already
 * shown.
 */
#include "app/frame/state/user_labels.h"

#include "app/backend/setting.h"
#include "app/frame/state/status_keeper.h"
#include "engine/ui/text.h"

namespace app {

void UsetId::start() {
    object().get<Text>().text =
        kind == PLAYER_DATA_STRING::ID ? "ID: " + StatusKeeper::UserID : fmt::format("ver.{}", Setting::AppVersion);
}

void GetMyID::start() { object().get<Text>().text = StatusKeeper::UserID; }

}  // namespace app
