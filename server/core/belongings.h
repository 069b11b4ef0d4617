#pragma once

#include "server/core/call.h"

/// The items that a user owns, by item id. A mascot is the item whose id is its mascot number.
namespace server::belongings {

bool owns(Context& context, UserId user, int item);

/// False when the user had it already.
bool grant(Context& context, UserId user, int item);

/// In the order in which the user got them.
std::vector<int> items(Context& context, UserId user);
std::vector<int> mascots(Context& context, UserId user);

}  // namespace server::belongings
