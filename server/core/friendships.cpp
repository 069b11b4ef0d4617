/*
 * Stores a friendship as two mirrored rows, one from each side, and a request as a single row from
 * sender to receiver. Lists and counts can therefore look at user_id alone, while whatever writes
 * a friendship has to write or delete both rows. Making and ending one both clear the requests in
 * either direction through the same helper.
 */
#include "server/core/friendships.h"

namespace server::friendships {
namespace {

int dropRequests(Context& context, UserId one, UserId other) {
    return context.db.run(
        "DELETE FROM friend_requests WHERE (sender = ?1 AND receiver = ?2) OR (sender = ?2 AND receiver = ?1)", one,
        other);
}

}  // namespace

Relation relation(Context& context, UserId user, UserId other) {
    if (context.db.any("SELECT 1 FROM friendships WHERE user_id = ? AND friend_id = ?", user, other)) {
        return Relation::Friend;
    }
    // The arguments are swapped on purpose: Asking means that other has asked user. A request that
    // user has sent to other gives None.
    return isAsking(context, other, user) ? Relation::Asking : Relation::None;
}

std::vector<UserId> of(Context& context, UserId user) {
    return context.db.all<UserId>("SELECT friend_id FROM friendships WHERE user_id = ? ORDER BY rowid", user);
}

int count(Context& context, UserId user) {
    return context.db.one<int>("SELECT count(*) FROM friendships WHERE user_id = ?", user).value_or(0);
}

bool isAsking(Context& context, UserId sender, UserId receiver) {
    return context.db.any("SELECT 1 FROM friend_requests WHERE sender = ? AND receiver = ?", sender, receiver);
}

void ask(Context& context, UserId sender, UserId receiver) {
    context.db.run("INSERT OR IGNORE INTO friend_requests (sender, receiver, sent_at) VALUES (?, ?, ?)", sender,
                   receiver, context.unixNow());
}

void make(Context& context, UserId one, UserId other) {
    dropRequests(context, one, other);
    // The numbered marks let two arguments fill four places: for users 5 and 9 the rows are (5, 9)
    // and (9, 5).
    context.db.run("INSERT OR IGNORE INTO friendships (user_id, friend_id) VALUES (?1, ?2), (?2, ?1)", one, other);
}

bool end(Context& context, UserId one, UserId other) {
    int ended = context.db.run(
        "DELETE FROM friendships WHERE (user_id = ?1 AND friend_id = ?2) OR (user_id = ?2 AND friend_id = ?1)", one,
        other);
    // The sum is compared with 0, not each part, so the requests are dropped even when a
    // friendship was deleted. Two friends without requests give 0 + 2, hence true.
    return dropRequests(context, one, other) + ended > 0;
}

}  // namespace server::friendships
