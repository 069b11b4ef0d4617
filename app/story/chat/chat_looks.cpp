// How the fields of a chat story turn into what the screen shows.

#include <fmt/format.h>

#include "app/story/chat/init_story_teller.h"
#include "app/story/chosen_story.h"
#include "common/roster.h"
#include "platform/text.h"

namespace app {
namespace {

constexpr uint32_t kDefaultBalloon = 0xe7d5a7;

/// By unit and member.
constexpr uint32_t kBalloons[13][19] = {
    {0xe7d5a7, 0xd3c6f0, 0xfdcfde, 0xd7e6a6, 0xfccc95, 0xd4edff, 0xd9e9b1},
    {0xc0ebe8, 0xd9eeff, 0xffc5b9, 0xfff7c1, 0xedc7a0, 0xf5fcff, 0xaac2cd},
    {0xe7d5a7, 0xd3c6f0, 0xfdcfde, 0xd7e6a6, 0xfccc95, 0xd4edff},
    {0xc0ebe8, 0xd9eeff, 0xffc5b9, 0xfff7c1, 0xedc7a0, 0xf5fcff},
    {0xace7ff, 0xcfe9a1, 0xfffabc, 0xb5cce7, 0xeca592, 0xeba465},
    {0xb3cad4, 0xfed2a0, 0xfbc6d1, 0xe3c5eb, 0xa8dac4},
    {0xb2a3c4, 0xfff2ae, 0xfcb8da, 0xdbe8fd, 0xfafafa},
    {0xedf7ff, 0xf5ffac, 0xbbc0da, 0xfb8972},
    {0xff6046, 0xa8feb7, 0xfff0ad, 0xffc78a, 0x8cfcd8, 0x5e86e5},
    {0xd8a9d8, 0xe4dff6, 0xfb9684, 0xfffab1, 0xffcaa6, 0xebffb4},
    {0xf8f8f8, 0xb1baca, 0xbbf1b5, 0xd4edfd, 0xc9c0bd, 0xffb1ca},
    {0xa7c0f5, 0xf4dd8b},
    {0x7abbaf, 0xd9e9b1, 0xa8dac4, 0xeca592, 0xded3f8, 0xffc5b9, 0xe4e4e4, 0xfff2ae, 0xfdcfde, 0xade3e6, 0xefc261,
     0xfbc6d1, 0xb1baca, 0x97a2c4, 0xede2e5, 0x72dd99, 0xecdff4, 0xd79b77, 0x90a8c5},
};

constexpr std::pair<std::string_view, float> kHues[] = {
    {"green", 50}, {"red", 200}, {"blue", 0}, {"purple", 270}, {"yellow", 100}};

}  // namespace

// Splits the text at its line breaks, cuts long lines into pieces and joins everything with line
// breaks again.
std::string InitStoryTeller::ConvertSerifText(std::string_view serif) {
    std::vector<std::string> pieces;
    for (std::string line : text::split(withLineBreaks(text::sanitize(serif)), '\n')) {
        // Lengths are in UTF-16 units: 13 stay whole, 14 become 12 and 2, and 25 become 12, 12 and
        // 1.
        const bool cut = text::utf16Length(line) > SERIFKUGIRI + 1;
        // The body runs once even for an empty line, so blank lines in the script survive.
        do {
            pieces.push_back(cut ? text::truncateUtf16(line, SERIFKUGIRI) : line);
            // The piece is a prefix of the line, so its size in bytes is exactly what has to go,
            // whatever its length in UTF-16 units.
            line.erase(0, pieces.back().size());
        } while (!line.empty());
    }
    return fmt::to_string(fmt::join(pieces, "\n"));
}

Color InitStoryTeller::ConvertAssetColor(std::string_view name) {
    const common::Talent* talent = common::talentByName(name);
    // Units and members count from 1, the table from 0. Places not listed in a row are zero, which
    // is black, so a new member needs an entry. An unknown name gets the default.
    return Color::hex(talent ? kBalloons[talent->unit->number - 1][talent->member - 1] : kDefaultBalloon);
}

float InitStoryTeller::ConvertAssetBackGroundColor(std::string_view word) {
    for (const auto& [known, hue] : kHues) {
        if (word == known) return hue;
    }
    // An unknown or empty word leaves the hue unturned, the same as "blue".
    return 0;
}

}  // namespace app
