/*
 * Stores a gift as one row, with an absent sender as NULL and a deadline of now plus the lifetime:
 * 30 days add 2,592,000 seconds.
 */
#include "server/core/gifts.h"

namespace server::gifts {

void give(Context& context, UserId receiver, const Gift& gift) {
    context.db.run(R"(
        INSERT INTO gifts (user_id, sender, kind, count, item_id, comment, sent_at, deadline)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?))",
                   receiver, gift.sender, gift.kind, gift.count, gift.item, gift.comment, context.unixNow(),
                   context.unixNow() + gift.lifetime.count());
}

}  // namespace server::gifts
