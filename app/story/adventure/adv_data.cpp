/*
 * Splits a script line into a row, and matches `speech` against a character.
 */
#include "app/story/adventure/adv_data.h"

#include "platform/text.h"

namespace app {

std::optional<AdvData> AdvData::parse(std::string_view line) {
    constexpr size_t kFields = 17;
    const auto f = platform::text::split(line, ',');
    if (f.size() < kFields) return std::nullopt;
    // Follows the declaration order: f[13] is `name` and f[16] is `word`; fields after that are
    // ignored.
    return AdvData{f[0], f[1],  f[2],  f[3],  f[4],  f[5],  f[6],  f[7], f[8],
                   f[9], f[10], f[11], f[12], f[13], f[14], f[15], f[16]};
}

bool AdvData::lights(std::string_view chara) const {
    if (speech == "None" || speech == "none" || speech == "NONE") return false;
    return speech == "All" || speech == "all" || speech == "ALL" || speech == chara;
}

}  // namespace app
