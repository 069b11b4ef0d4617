#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// Hands addresses to the desktop's browser or mail program.
namespace platform::opener {

/// Returns at once. Only "https:", "http:" and "mailto:" addresses are opened, and never through a shell.
/// False, with a line in the log, when the address is refused or the desktop has no opener.
bool open(const std::string& address);

/// Hands a file of our own to the desktop's program for its kind, as a "file://" address. False, with a line in the
/// log, when it is not a regular file or the desktop has no opener.
bool openFile(const std::filesystem::path& file);

/// Gives the addresses that would be opened to `handler` instead. An empty one restores the desktop.
void setHandler(std::function<void(const std::string& address)> handler);

}  // namespace platform::opener
