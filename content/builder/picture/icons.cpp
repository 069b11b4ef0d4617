/*
 * Looks up an icon's code in the table installed with the font and writes it as an XML reference;
 * the table is read once, on the first call.
 */
#include "content/builder/picture/icons.h"

#include <map>

#include "content/builder/core/error.h"
#include "content/builder/core/sources.h"
#include "platform/files.h"

namespace content {
namespace {

/// Comes with the font. Its lines look like `"alarm": e855,`.
constexpr auto kIconTable = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

std::map<std::string, std::string> readIconTable() {
    const auto text = platform::files::read(kIconTable);
    if (!text) fail("cannot read {}", kIconTable);
    std::map<std::string, std::string> table;
    for (const SourceLine& line : dataLines(*text)) {
        // Skips lines of the stylesheet that are not a quoted name with a colon followed by one
        // code.
        if (line.words.size() != 2 || !line.words[0].ends_with("\":")) continue;
        const std::string& name = line.words[0];
        const std::string& code = line.words[1];
        // Drops the opening quote and the closing `":`, so `"alarm":` gives alarm, and cuts
        // `e855,` at the comma.
        table[name.substr(1, name.size() - 3)] = code.substr(0, code.find(','));
    }
    return table;
}

}  // namespace

std::string iconCharacter(const std::string& name) {
    static const auto table = readIconTable();
    const auto found = table.find(name);
    if (found == table.end()) fail("no icon \"{}\"", name);
    return fmt::format("&#x{};", found->second);
}

}  // namespace content
