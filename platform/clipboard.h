#pragma once

#include <string>

/// The desktop's clipboard while a window is on show; otherwise a text kept in memory. Main thread only.
namespace platform::clipboard {

std::string text();
void setText(const std::string& text);

}  // namespace platform::clipboard
