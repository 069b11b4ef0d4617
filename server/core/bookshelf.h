#pragma once

#include "common/stories.h"
#include "server/core/call.h"

/// The stories that a user owns. The free ones are everyone's.
namespace server::bookshelf {

bool owns(Context& context, UserId user, const common::Story& story);

/// False when the user had it already.
bool grant(Context& context, UserId user, const common::Story& story);

}  // namespace server::bookshelf
