/*
 * Writes TOML text to a temporary file, loads it, and checks what the settings derive from it or
 * how they refuse it. Links and addresses follow app.server unless the file sets an address, and
 * an error has to lead to the file, the line and the key.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

// A SettingsError from the load passes through to the caller, which the error cases rely on.
Settings load(std::string_view source) {
    support::TempFolder folder;
    files::write(folder / "mine.toml", source);
    return Settings::load(folder / "mine.toml");
}

TEST(Settings, AddressesFollowTheServerUnlessSet) {
    Settings mine = load(R"(
        app.server = "https://one.example/"
        addresses.Staging.api = "https://two.example/v1/"
        location.latitude = 43)");
    EXPECT_EQ(mine.number("location.latitude"), 43.0);
    EXPECT_EQ(mine.addresses("Release").api, "https://one.example/api/");
    // Debug has no address in the file and gets the one set for Staging, while Release falls back
    // to the server.
    EXPECT_EQ(mine.addresses("Debug").api, "https://two.example/v1/");
    EXPECT_EQ(mine.link("links.privacy_policy"), "https://one.example/web/privacy.html");

    // This overrules even an address that the file sets, as Staging shows.
    mine.useServer("http://127.0.0.1:1");
    EXPECT_EQ(mine.addresses("Staging").api, "http://127.0.0.1:1/api/");
}

TEST(Settings, AnErrorNamesTheFileLineAndKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"[app]\nsevrer = \"\"", "mine.toml:2: app.sevrer: there is no such setting"},
        {"[server]\n\nport = \"80\"", "mine.toml:3: server.port: must be a whole number"},
        {"server.port = 65536", "mine.toml:1: server.port: must be a port"},
        {"[cipher]\nkey = \"short\"", "mine.toml:2: cipher.key: must be 32"},
        {"[weather]\nkey = \"open\n", "mine.toml:2: key: "},
    };
    for (auto [source, message] : cases) {
        EXPECT_THAT([source = source] { load(source); },
                    testing::ThrowsMessage<SettingsError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace platform
