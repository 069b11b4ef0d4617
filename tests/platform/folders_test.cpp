/*
 * Checks where the album folder lies for a given home, desktop list and root. Both environment
 * variables point into a temporary folder, so the user's own settings play no part.
 */
#include "platform/folders.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/files.h"
#include "tests/support/temp_folder.h"

namespace platform::folders {
namespace {

TEST(Folders, TheAlbumLiesInTheUsersPicturesFolderOrBelowTheRoot) {
    const support::TempFolder home;
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    // An empty root selects the lookup by environment; a set root takes precedence over the list,
    // as the last case shows.
    setRoot({});
    EXPECT_EQ(album(), home / "Pictures" / "PelloranWorld") << "without the desktop's list";

    ASSERT_TRUE(files::write(home / "config" / "user-dirs.dirs",
                             "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                             "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"));
    EXPECT_EQ(album(), home / "Bilder" / "PelloranWorld");
    // An absolute path is taken as it stands, without $HOME.
    ASSERT_TRUE(files::write(home / "config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"/srv/photos\"\n"));
    EXPECT_EQ(album(), std::filesystem::path("/srv/photos/PelloranWorld"));

    setRoot(home / "device");
    EXPECT_EQ(album(), home / "device" / "album" / "PelloranWorld");
    setRoot({});
}

}  // namespace
}  // namespace platform::folders
