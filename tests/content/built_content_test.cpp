// Looks into what the build has really put into the content folder.

#include <gmock/gmock.h>

#include "common/stand_picture.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/picture.h"
#include "platform/zip_archive.h"

namespace content {
namespace {

// A file that cannot be read gives an empty string, so the tests below report a failed expectation
// for it and go on with the rest.
std::string built(const std::string& path) {
    return platform::files::read(platform::folders::content() / path).value_or("");
}

/// The bytes of the picture, or nothing if it is missing or is no picture.
std::string pictureIn(const std::string& bundle, const std::string& name) {
    const auto archive = platform::ZipArchive::open(built("storage/android/" + bundle + ".bundle"));
    if (!archive) return {};
    // The PNG wins if the archive holds both; a name with neither gives empty bytes.
    const std::string bytes = archive->read(name + ".png").value_or(archive->read(name + ".jpg").value_or(""));
    return platform::measurePicture(bytes) ? bytes : "";
}

TEST(BuiltContent, HoldsEveryPictureThatAScreenCanAskForByTalentCode) {
    // The line break put in front lets the first row match like the others. Searching from a break
    // to a comma finds whole names only: "st0101" does not match a row for "st0101_2019".
    const std::string list = "\n" + built("storage/android/assetbundle.csv");
    const auto listed = [&](const std::string& bundle) { return list.find("\n" + bundle + ",") != list.npos; };

    for (const common::Talent& talent : common::talents()) {
        const std::string& code = talent.code;
        // Pairs of a bundle and the picture inside it, without its ending. These bundles must be
        // listed as well as present.
        const std::pair<std::string, std::string> downloaded[] = {
            {talent.unit->iconBundle, "tr" + code}, {"mascot_icons", "ss" + code}, {"st" + code, standPicture(talent)}};
        for (const auto& [bundle, name] : downloaded) {
            EXPECT_TRUE(listed(bundle) && !pictureIn(bundle, name).empty()) << name;
        }
        // The same two icons must also exist as loose PNG files outside the bundles.
        for (const std::string name : {"Talent_Icons/tr", "Mascot_Icons/ss"}) {
            EXPECT_TRUE(platform::measurePicture(built("resources/" + name + code + ".png"))) << name << code;
        }
        // This bundle must be absent from the list and still be there on disk, since the pictures
        // below are read out of it.
        EXPECT_FALSE(listed("uitalent_" + code));
        for (const std::string prefix :
             {"homeBG_", "hm_", "titleBG_", "header_", "pz_", "luckyicon_", "alarmicon_", "calendaricon_", "roomicon_",
              "storyicon_", "shopicon_", "gameicon_", "cameraicon_", "optionicon_"}) {
            EXPECT_FALSE(pictureIn("uitalent_" + code, prefix + code).empty()) << prefix << code;
        }
    }
    // Further pictures that share a stand picture's bundle: the first six characters of
    // "st0101_2019" give the bundle "st0101".
    for (const std::string name : {"st0101_2019", "st0303_2017", "st0406_2017", "st0207_2013", "st0705_2015"}) {
        EXPECT_FALSE(pictureIn(name.substr(0, 6), name).empty()) << name;
    }
}

TEST(BuiltContent, NoTwoTalentsOrMascotsHaveTheSameIcon) {
    // One set for both kinds, so a talent's icon that equals a mascot's fails too. What is
    // compared is the bytes of the files, and two missing files would count as equal.
    std::set<std::string> icons;
    for (const common::Talent& talent : common::talents()) {
        for (const std::string name : {"Talent_Icons/tr", "Mascot_Icons/ss"}) {
            EXPECT_TRUE(icons.insert(built("resources/" + name + talent.code + ".png")).second) << name << talent.code;
        }
    }
}

}  // namespace
}  // namespace content
