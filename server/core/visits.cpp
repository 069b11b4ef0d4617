#include "server/core/visits.h"

namespace server::visits {

void leaveFootprint(Context& context, UserId visitor, UserId host) {
    context.db.run("REPLACE INTO footprints (host, visitor, left_at) VALUES (?, ?, ?)", host, visitor,
                   context.unixNow());
}

}  // namespace server::visits
