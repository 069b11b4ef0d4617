/*
 * Looks up icons by name in a table that is read from the installed font's stylesheet at the first
 * call and then kept. If the file cannot be opened, the table stays empty and lookups find
 * nothing.
 */
#include "platform/icon_names.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace platform {
namespace {

constexpr const char* kIconNamesFile = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

/// The package lists its icons as `"name": e88a,`.
std::map<std::string, char32_t, std::less<>> readIconNames() {
    std::map<std::string, char32_t, std::less<>> icons;
    std::ifstream file(kIconNamesFile);
    for (std::string line; std::getline(file, line);) {
        char name[64];
        unsigned code;
        // A name over 63 characters misses the closing quote and is skipped; of two equal names
        // the first stays.
        if (std::sscanf(line.c_str(), " \"%63[^\"]\": %x", name, &code) == 2) icons.emplace(name, code);
    }
    return icons;
}

}  // namespace

std::optional<char32_t> iconNamed(std::string_view name) {
    static const auto icons = readIconNames();
    const auto found = icons.find(name);
    return found == icons.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace platform
