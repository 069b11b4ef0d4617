#pragma once

#include <filesystem>

/// Where the app's files live: the XDG folders, or everything under one root. A folder is made by the first write.
namespace platform::folders {

/// Puts everything under `root` (`--data DIR`). Call it before any other thread runs. An empty path means XDG again.
void setRoot(const std::filesystem::path& root);

/// True after `setRoot`: this run leaves the user's own files and keyring alone.
bool hasRoot();

/// What cannot be fetched again: preferences and credentials.
std::filesystem::path data();
/// Downloads.
std::filesystem::path cache();
/// The photos that the user has taken: "PelloranWorld" in the user's pictures folder, or in `album/` below the root.
std::filesystem::path album();
/// The server's database, keys and uploads.
std::filesystem::path server();
/// The settings file that is read when `--config` names none.
std::filesystem::path settingsFile();
/// The built content, `../content` from the running program.
std::filesystem::path content();

}  // namespace platform::folders
