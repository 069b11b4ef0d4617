#include "platform/folders.h"

#include <cstdlib>

namespace platform::folders {
namespace {

using Path = std::filesystem::path;

Path root;

Path xdg(const char* variable, const char* belowHome) {
    const char* folder = std::getenv(variable);
    if (folder && Path(folder).is_absolute()) return Path(folder) / "pelloran";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / belowHome / "pelloran";
}

Path kept(const char* name) { return (hasRoot() ? root : xdg("XDG_DATA_HOME", ".local/share")) / name; }

}  // namespace

void setRoot(const Path& folder) { root = folder.empty() ? folder : std::filesystem::absolute(folder); }

bool hasRoot() { return !root.empty(); }

Path data() { return kept("data"); }

Path cache() { return hasRoot() ? root / "cache" : xdg("XDG_CACHE_HOME", ".cache"); }

Path album() { return kept("album"); }

Path server() { return kept("server"); }

Path settingsFile() { return (hasRoot() ? root : xdg("XDG_CONFIG_HOME", ".config")) / "settings.toml"; }

Path content() {
    static const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    return folder;
}

}  // namespace platform::folders
