#pragma once

#include "server/core/call.h"

/// Who is whose friend, and the requests that wait for an answer. A friendship always holds both ways.
/// Nothing here checks a limit: the "friend" request does.
namespace server::friendships {

/// What another user is to a user, numbered as the modes of the app's profile pop-up.
enum class Relation { None = 0, Asking = 1, Friend = 2 };

Relation relation(Context& context, UserId user, UserId other);

/// Oldest friendship first.
std::vector<UserId> of(Context& context, UserId user);

int count(Context& context, UserId user);

bool isAsking(Context& context, UserId sender, UserId receiver);
void ask(Context& context, UserId sender, UserId receiver);

/// Makes the two friends, which settles the requests between them.
void make(Context& context, UserId one, UserId other);

/// Ends the friendship of the two and the requests between them. False when there was neither.
bool end(Context& context, UserId one, UserId other);

}  // namespace server::friendships
