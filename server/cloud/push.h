#pragma once

#include "server/core/call.h"

namespace server::cloud {

/// Leaves a message for each subscriber of `topic`, whose app fetches it within four weeks or never.
/// Gives their number.
int publish(Context& context, std::string_view topic, std::string_view title, std::string_view body);

}  // namespace server::cloud
