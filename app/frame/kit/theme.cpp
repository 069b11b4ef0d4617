#include "app/frame/kit/theme.h"

#include "app/frame/state/status_keeper.h"
#include "common/roster.h"

namespace app::kit {

void tint(Graphic& graphic) {
    if (const auto* favourite = common::talentByCode(StatusKeeper::CharaId)) {
        const common::Tint home = common::tintOf(favourite->color);
        graphic.hueShift = {home.hue, home.saturation};
    }
}

void tintIfAccent(Graphic& graphic, Color color) {
    graphic.hueShift = {};
    const Color opaque = color.withAlpha(1);
    if (opaque == kAccent || opaque == kAccentDeep || opaque == kAccentSoft || opaque == kAccentShade.top)
        tint(graphic);
}

}  // namespace app::kit
