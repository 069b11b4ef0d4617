/*
 * Decides which graphics take the favourite talent's colour; with no favourite, `tint` does
 * nothing and `tintIfAccent` takes any tint off.
 */
#include "app/frame/kit/theme.h"

#include "app/frame/components/tint.h"
#include "app/frame/state/status_keeper.h"
#include "common/roster.h"

namespace app::kit {
namespace {

// Compares at full alpha, so a faded accent still counts. The bottom colour of `kAccentShade` does
// not.
bool isAccent(Color color) {
    const Color opaque = color.withAlpha(1);
    return opaque == kAccent || opaque == kAccentDeep || opaque == kAccentSoft || opaque == kAccentShade.top;
}

// Until a favourite is chosen the interface keeps its own accent.
bool hasFavourite() { return common::talentByCode(StatusKeeper::CharaId) != nullptr; }

}  // namespace

void tint(Graphic& graphic) {
    if (hasFavourite()) UI_ColorInit::tint(graphic);
}

void tintIfAccent(Graphic& graphic, Color color) {
    isAccent(color) && hasFavourite() ? UI_ColorInit::tint(graphic) : UI_ColorInit::untint(graphic);
}

}  // namespace app::kit
