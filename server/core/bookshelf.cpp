/*
 * Answers ownership from the story itself when it is free and from the table otherwise.
 */
#include "server/core/bookshelf.h"

namespace server::bookshelf {

bool owns(Context& context, UserId user, const common::Story& story) {
    constexpr Sql kOwned = "SELECT 1 FROM owned_stories WHERE user_id = ? AND kind = ? AND story_id = ?";
    return story.free() || context.db.any(kOwned, user, story.kind, story.id);
}

bool grant(Context& context, UserId user, const common::Story& story) {
    // A free story counts as owned, so granting one gives false and stores no row.
    if (owns(context, user, story)) return false;
    context.db.run("INSERT INTO owned_stories VALUES (?, ?, ?)", user, story.kind, story.id);
    return true;
}

}  // namespace server::bookshelf
