/*
 * Writes settings through the shared SaveLoadManager and reads them back where a restart would,
 * and checks how the sound manager and the saved volumes follow each other. The fixture gives the
 * services a folder of their own, which is why no user id is there at first.
 */
#include "app/frame/sound/sound_manager.h"
#include "app/frame/state/save_load_manager.h"
#include "platform/files.h"
#include "platform/prefs.h"
#include "tests/app/frame/frame_test_base.h"

namespace app {
namespace {

using SavedSettingsTest = FrameTest;

TEST_F(SavedSettingsTest, ChangesOutliveARestartAndThePasswordStaysOutOfSight) {
    auto& saved = SaveLoadManager::Instance();
    EXPECT_FALSE(saved.GetUserId());
    saved.IconRoom = saved.IconOption;
    saved.Tutorial_h0 = 0;
    saved.SaveUserId("{}");
    saved.SaveEmail("fan@example.com", "open sesame");
    // One "set" reads back as 0, two as 1, and a lone "toggle" as 1.
    saved.Push_date("TV", "set");
    saved.Push_date("CD", "set");
    saved.Push_date("CD", "set");
    saved.Push_date("RADIO", "toggle");

    prefs::reload();
    // A second manager is built after the reload, so its answers cannot come from the fields of
    // `saved`.
    SaveLoadManager next;
    EXPECT_EQ(next.IconRoom, 9);
    EXPECT_EQ(next.Tutorial_h0, 0);
    // Nothing above assigns this one, so 2 is its untouched value.
    EXPECT_EQ(next.Tutorial_h1, 2);
    EXPECT_EQ(next.GetUserId(), "{}");
    EXPECT_EQ(next.LoginPass(), "open sesame");
    EXPECT_EQ(next.Push_date("TV", "get"), 0);
    EXPECT_EQ(next.Push_date("CD", "get"), 1);
    EXPECT_EQ(next.Push_date("RADIO", "get"), 1);
    for (const auto& file : std::filesystem::recursive_directory_iterator(folders::data())) {
        EXPECT_THAT(files::read(file).value_or(""), testing::Not(testing::HasSubstr("open sesame")));
    }
}

TEST_F(SavedSettingsTest, SoundStartsAtTheSavedVolumesAndSavesOnlyWhenTold) {
    auto& saved = SaveLoadManager::Instance();
    saved.VolumeSe = 0.5f;
    auto& sound = SoundManager::Instance();
    EXPECT_EQ(sound.seSource2.volume(), 0.5f);

    // With false the source goes to 0.25 while the saved value stays 0.5; with true the new volume
    // is saved too.
    sound.SetVolumeSe(0.25f, false);
    sound.SetVolumeBgm(0.75f, true);
    EXPECT_EQ(sound.seSource.volume(), 0.25f);
    EXPECT_EQ(saved.VolumeSe, 0.5f);
    EXPECT_EQ(saved.VolumeBgm, 0.75f);
}

}  // namespace
}  // namespace app
