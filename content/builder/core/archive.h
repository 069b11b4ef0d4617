#pragma once

#include <map>
#include <string>

namespace content {

/// A zip file of these entries (name to bytes). The same entries always give the same bytes.
std::string zipArchive(const std::map<std::string, std::string>& entries);

}  // namespace content
