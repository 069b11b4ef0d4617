/*
 * Plays each emotion mark from its template, checks that it moves and is gone in time, and then
 * checks where marks are placed. Both tests go through the same list of names, so a new mark is
 * covered only once it is added there.
 */
#include "app/story/adventure/emotion_marks.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/world_test_base.h"

namespace app {
namespace {

constexpr std::string_view kEmotions[] = {
    "anger",       "aura",      "awareness", "bean",      "cloud",        "doya",      "form",
    "happy",       "happy_big", "heart",     "heart_big", "heartbreak",   "impatient", "kirakira",
    "naruto",      "pleasant",  "precious",  "question",  "star",         "sun",       "surprised",
    "sweat_large", "thunder",   "trouble",   "waiwai",    "woodblocking", "scoop",     "shock"};

using EmotionMarks = support::WorldTest;

TEST_F(EmotionMarks, EachOfTheTwentyEightHasItsPictureMovesAndEndsWithinThreeSeconds) {
    // Defines the templates, so it has to come before the first lookup.
    registerEmotionMarks();
    for (const std::string_view emotion : kEmotions) {
        SCOPED_TRACE(emotion);
        ASSERT_TRUE(templates::defined(emotionTemplate(emotion)));
        Object& slot = Object::create("Slot");
        templates::get(emotionTemplate(emotion)).instantiate(&slot);
        // The steps come to 20 + 40 + 120 = 180, three seconds at 60 a second. The pose is
        // compared at steps 20 and 60.
        step(20);
        Object& picture = slot.descendant("Picture");
        EXPECT_TRUE(picture.get<SpriteRenderer>().sprite);
        // A change in any one of the three counts as movement; a change of colour alone would not.
        const auto pose = [&] { return std::tuple(picture.localPosition(), picture.localEuler(), picture.localScale); };
        const auto early = pose();
        step(40);
        EXPECT_NE(pose(), early) << "it stands still";
        step(120);
        EXPECT_FALSE(picture.active()) << "it outlives the player's three seconds";
        slot.destroy();
        step();
    }
}

TEST_F(EmotionMarks, AMarkSitsHigherForATallerPatternAndAnUnknownOneAtTheOrigin) {
    EXPECT_EQ(emotionPosition("heart", 1), Vec3(-0.66f, 2.72f, 0));
    // One pattern up lifts the heart by 0.47 and leaves x as it was.
    EXPECT_EQ(emotionPosition("heart", 2), Vec3(-0.66f, 3.19f, 0));
    for (const std::string_view emotion : kEmotions) {
        EXPECT_LT(emotionPosition(emotion, 0).y, emotionPosition(emotion, 1).y) << emotion;
        EXPECT_LT(emotionPosition(emotion, 1).y, emotionPosition(emotion, 2).y) << emotion;
    }
    // An unknown name gives zero even for pattern 2, with no height added.
    EXPECT_EQ(emotionPosition("no_such_mark", 2), Vec3(0));
}

}  // namespace
}  // namespace app
