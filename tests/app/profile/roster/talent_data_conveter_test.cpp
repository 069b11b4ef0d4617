/*
 * Checks the lookups between talent names, codes, groups, mascots and colours, first with a table
 * of chosen hits and misses and then by sending the whole roster there and back. The second
 * argument of a lookup is a prefix for codes: "0501" with "ss" gives "ss34".
 */
#include "app/profile/roster/talent_data_conveter.h"

#include <gmock/gmock.h>

#include "common/roster.h"

namespace app {

using Roster = TalentDataConveter;

TEST(TalentDataConveter, ConvertsExactKeysAndMissesEverythingElse) {
    // A text lookup that finds nothing returns this sentence as its result, so a caller cannot
    // detect a miss by testing for an empty string.
    const std::string miss = "TalentNameToDataNameConveter Convertエラー";
    // Turns a colour into text so that it fits the same table. An unknown code gives "0 0", not
    // the sentence above.
    const auto color = [](std::string_view code) {
        const auto home = Roster::TalentIdToHomeColorData(code);
        return fmt::format("{:g} {:g}", home._hue, home._sturation);
    };
    // The first three rows differ only in their spaces: a full-width space or a trailing one is a
    // miss.
    const std::pair<std::string, std::string> cases[] = {
        {Roster::TalentNameToDataNameConvert("陽野森 奏多", "tr"), "tr0101"},
        {Roster::TalentNameToDataNameConvert("陽野森　奏多", "tr"), miss},
        {Roster::TalentNameToDataNameConvert("陽野森 奏多 ", "tr"), miss},
        {Roster::Convert2("tr0101"), "陽野森 奏多"},
        {Roster::Convert2("101"), miss},
        {Roster::ConvertToGroup("tr0506"), "torve_talent_icon"},
        {Roster::ConvertToGroup("0000"), miss},
        {Roster::TalentNameToMascotDataConvert("0901", ""), "28"},
        {Roster::TalentNameToMascotDataConvert("0501", "ss"), "ss34"},
        {Roster::TalentNameToMascotDataConvert("1202", ""), "66"},
        {Roster::TalentNameToMascotDataConvert("tr0101", ""), miss},
        {Roster::MascotDataToTalentDataConvert("66", "ss"), "ss1301"},
        {Roster::MascotDataToTalentDataConvert("1", ""), miss},
        {Roster::MascotDataToTalentDataConvert("02", ""), miss},
        {Roster::MascotDataToTalentDataConvert("67", ""), miss},
        {Roster::ConvertToMascotName("双星野 あさ"), "あさまろ"},
        {Roster::ConvertToMascotName("ポムルさん"), "ポムルさん"},
        {Roster::ConvertToMascotName(Roster::Convert2("1301")), miss},
        {color("0102"), "270 0.4"},
        {color("1318"), "164 0.8"},
        {color("tr0102"), "0 0"},
    };
    for (int row = 0; const auto& [result, expected] : cases) EXPECT_EQ(result, expected) << "row " << row++;
}

TEST(TalentDataConveter, EveryTalentAndMascotConvertsThereAndBack) {
    ASSERT_EQ(common::talents().size(), 85u);
    for (const common::Talent& talent : common::talents()) {
        EXPECT_EQ(Roster::TalentNameToDataNameConvert(Roster::Convert2(talent.code), ""), talent.code);
        // Only units numbered below 12 get their own code back. "1202", for one, becomes mascot
        // "66", which converts back to "1301".
        EXPECT_EQ(Roster::MascotDataToTalentDataConvert(Roster::TalentNameToMascotDataConvert(talent.code, ""), ""),
                  talent.unit->number < 12 ? talent.code : "1301");
    }
    std::vector<size_t> groupSizes;
    for (const auto species : common::kAllSpecies) groupSizes.push_back(common::mascotOwners(species).size());
    // The sizes follow the order of `kAllSpecies` and come to 65 owners, fewer than the 85
    // talents.
    EXPECT_THAT(groupSizes, testing::ElementsAre(26, 11, 9, 12, 1, 6));
}

}  // namespace app
