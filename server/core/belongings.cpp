/*
 * Reads and adds rows that pair a user with an item, with mascots filtered out of the full list by
 * the roster.
 */
#include "server/core/belongings.h"

#include "common/roster.h"

namespace server::belongings {

bool owns(Context& context, UserId user, int item) {
    return context.db.any("SELECT 1 FROM belongings WHERE user_id = ? AND item_id = ?", user, item);
}

bool grant(Context& context, UserId user, int item) {
    // An ignored insert changes 0 rows, which is how a repeated grant gives false without a query
    // beforehand.
    return context.db.run("INSERT OR IGNORE INTO belongings (user_id, item_id) VALUES (?, ?)", user, item) > 0;
}

std::vector<int> items(Context& context, UserId user) {
    return context.db.all<int>("SELECT item_id FROM belongings WHERE user_id = ? ORDER BY id", user);
}

std::vector<int> mascots(Context& context, UserId user) {
    std::vector<int> owned = items(context, user);
    // Erasing keeps the rest in order, so mascots too come in the order of their rows.
    std::erase_if(owned, [](int item) { return !common::talentByMascotNumber(item); });
    return owned;
}

}  // namespace server::belongings
