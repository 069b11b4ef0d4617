// What is kept on the device: files, preferences and credentials.

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/prefs.h"
#include "platform/secrets.h"

namespace platform {
namespace {

TEST(Files, APathFromOutsideStaysInItsFolder) {
    EXPECT_EQ(files::inside("/cache", "//a//b..c/"), "/cache/a/b..c");
    for (std::string_view unsafe : {"", "/", "..", "a/../../b", "a/./b", "a\\b", "a\nb"}) {
        EXPECT_FALSE(files::inside("/cache", unsafe)) << unsafe;
    }
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
    files::Path folder = folders::cache() / "failed";
    ASSERT_TRUE(files::write(folder / "taken/file", "x"));
    EXPECT_FALSE(files::write(folder / "taken", "y"));
    EXPECT_FALSE(files::read(folder / "taken"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST(Prefs, SurviveARestartAndADamagedFileIsKeptAside) {
    prefs::setInt("count", -3);
    prefs::setFloat("volume", 0.1f);
    prefs::setString("name", "12");
    prefs::reload();
    EXPECT_EQ(prefs::getInt("count"), -3);
    EXPECT_EQ(prefs::getFloat("volume"), 0.1f);
    EXPECT_EQ(prefs::getString("name"), "12");
    EXPECT_EQ(prefs::getInt("name", 9), 9);

    files::write(folders::data() / "preferences.json", "{\"count\":");
    prefs::reload();
    EXPECT_EQ(prefs::getInt("count", 5), 5);
    prefs::setInt("count", 6);
    EXPECT_EQ(files::read(folders::data() / "preferences.json.damaged"), "{\"count\":");
}

TEST(Secrets, LieEncryptedInAFileOfTheirOwnerAndTamperingIsNoticed) {
    ASSERT_TRUE(secrets::set("login_pass", "open sesame") && secrets::set("gone", "x"));
    secrets::remove("gone");
    EXPECT_EQ(secrets::get("login_pass"), "open sesame");
    EXPECT_FALSE(secrets::has("gone"));

    using std::filesystem::perms;
    for (auto name : {"credentials.bin", "credentials.key"}) {
        EXPECT_EQ(std::filesystem::status(folders::data() / name).permissions(),
                  perms::owner_read | perms::owner_write);
    }
    std::string stored = files::read(folders::data() / "credentials.bin").value();
    EXPECT_THAT(stored, testing::Not(testing::HasSubstr("sesame")));

    stored[stored.size() - 5] ^= 1;
    files::write(folders::data() / "credentials.bin", stored);
    EXPECT_FALSE(secrets::get("login_pass"));
}

}  // namespace
}  // namespace platform
