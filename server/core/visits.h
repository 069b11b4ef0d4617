#pragma once

#include "server/core/call.h"

namespace server::visits {

/// Notes that `visitor`'s mascot has appeared in `host`'s room. Only the latest footprint of each pair is kept.
void leaveFootprint(Context& context, UserId visitor, UserId host);

}  // namespace server::visits
