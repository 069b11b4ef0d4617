/*
 * Works out where the program keeps its files: under a root set at startup, or else in the XDG
 * folders and the home folder. Apart from `content`, the paths are computed anew at each call from
 * `root` or the environment, so `setRoot` has to come before the first path is used. `content`
 * follows the running program and ignores the root.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace platform::folders {
namespace {

using Path = std::filesystem::path;

Path root;

// A relative or empty value of the variable counts as unset.
Path xdg(const char* variable, const char* belowHome) {
    const char* folder = std::getenv(variable);
    if (folder && Path(folder).is_absolute()) return Path(folder) / "pelloran";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / belowHome / "pelloran";
}

/// The user's pictures folder, from `user-dirs.dirs` as the desktop keeps it.
Path pictures() {
    const char* home = std::getenv("HOME");
    const Path homeFolder = home ? home : ".";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::ifstream dirs((config && Path(config).is_absolute() ? Path(config) : homeFolder / ".config") /
                       "user-dirs.dirs");
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(dirs, line);) {
        if (!line.starts_with(kKey) || !line.ends_with('"')) continue;
        std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
        // "$HOME/Photos" leaves "/Photos"; `relative_path` drops the slash, since joining an
        // absolute path would replace the home folder.
        if (value.starts_with("$HOME")) return homeFolder / Path(value.substr(5)).relative_path();
        if (Path(value).is_absolute()) return value;
    }
    return homeFolder / "Pictures";
}

Path kept(const char* name) { return (hasRoot() ? root : xdg("XDG_DATA_HOME", ".local/share")) / name; }

}  // namespace

// Made absolute now, so that a later change of the working directory does not move it.
void setRoot(const Path& folder) { root = folder.empty() ? folder : std::filesystem::absolute(folder); }

bool hasRoot() { return !root.empty(); }

Path data() { return kept("data"); }

Path cache() { return hasRoot() ? root / "cache" : xdg("XDG_CACHE_HOME", ".cache"); }

Path album() { return (hasRoot() ? root / "album" : pictures()) / "PelloranWorld"; }

Path server() { return kept("server"); }

Path settingsFile() { return (hasRoot() ? root : xdg("XDG_CONFIG_HOME", ".config")) / "settings.toml"; }

Path content() {
    static const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    return folder;
}

}  // namespace platform::folders
