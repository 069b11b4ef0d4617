#pragma once

#include <string_view>

#include "server/core/call.h"

/// The operator's own accounts, which keep a lone user company. Each is a registered user that nobody can sign in to,
/// with a profile and that profile's mascot but no starter goods.
namespace server::officials {

/// Their names begin with it, and no other name may contain it.
inline constexpr std::string_view kMark = "【公式】";

/// The one that welcomes a new user comes first.
std::vector<UserId> all();

bool is(UserId user);

/// Creates those that the database lacks.
void establish(Context& context);

}  // namespace server::officials
