/*
 * Checks that bundles and shared resources give out what they hold, give something empty for what
 * is missing or damaged, and free their textures once unused. Textures are compared with a count
 * taken beforehand, because liveCount() may include those of other tests.
 */
#include <gmock/gmock.h>

#include "content/builder/core/archive.h"
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "platform/window.h"

namespace engine {
namespace {

// Two entries differ only in case and ending, so the type asked for has to choose between them.
// The third is no picture despite its ending.
std::string sampleZip() {
    return content::zipArchive({{"icons/TR0101.png", encodePng(Picture(3, 2, {1, 2, 3, 255}))},
                                {"tr0101.txt", "words"},
                                {"broken.png", "not a picture"}});
}

TEST(Bundle, DecodesEntriesWhenAskedAndWhatWasTakenOutlivesIt) {
    const int before = Texture::liveCount();
    const auto bundle = Bundle::open(sampleZip());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(Texture::liveCount(), before);

    const Sprite icon = bundle->load<Sprite>("tr0101");
    EXPECT_EQ(icon.size(), Vec2(3, 2));
    EXPECT_EQ(bundle->load<Sprite>("tr0101"), icon);
    EXPECT_EQ(bundle->load<std::string>("tr0101"), "words");
    EXPECT_FALSE(bundle->load<Sprite>("broken"));
    EXPECT_FALSE(bundle->load<Clip>("tr0101"));

    bundle->unload();
    EXPECT_FALSE(bundle->load<Sprite>("tr0101"));
    // The sprite keeps its texture after the unload; (2, 1) is the far corner of the 3 × 2
    // picture.
    EXPECT_EQ(icon.texture->read().at(2, 1).b, 3);
}

TEST(Bundle, DamageGivesNothingRatherThanWrongBytes) {
    const std::string zip = sampleZip();
    for (size_t at = 0; at < zip.size(); ++at) {
        EXPECT_FALSE(Bundle::open(zip.substr(0, at))) << at;

        std::string mutated = zip;
        // Flips four bits of one byte. The archive may still open, but the text must then come out
        // whole or empty.
        mutated[at] ^= 0x55;
        if (const auto bundle = Bundle::open(mutated)) {
            EXPECT_THAT(bundle->load<std::string>("tr0101"), testing::AnyOf("words", "")) << at;
        }
    }
}

TEST(Resources, AreSharedWhileUsedAndNeedNoGraphics) {
    const bool hadGraphics = platform::Window::isOpen();
    releaseUnusedAssets();
    const int before = Texture::liveCount();
    const Sprite kept = resource<Sprite>("Kit/coin");
    EXPECT_GT(resource<Sprite>("Kit/dia").size().x, 0);
    EXPECT_EQ(Texture::liveCount(), before + 2);

    // Only "Kit/coin" is still held; the sprite of "Kit/dia" was a temporary, so its texture goes.
    releaseUnusedAssets();
    EXPECT_EQ(Texture::liveCount(), before + 1);
    EXPECT_EQ(resource<Sprite>("Kit/coin"), kept);
    EXPECT_EQ(platform::Window::isOpen(), hadGraphics);
}

TEST(Resources, AMissingOneOrOneOutsideTheFolderIsEmpty) {
    EXPECT_FALSE(resource<Sprite>("Kit/nothing"));
    EXPECT_EQ(resource<std::string>("../web/privacy"), "");
}

}  // namespace
}  // namespace engine
