/*
 * Checks in pixels that an image and a text move with their scroll view and are cut off at the
 * mask.
 */
#include "engine/render/screen.h"
#include "tests/support/pixels.h"
#include "tests/support/touch_test_base.h"

namespace engine {
namespace {

using support::LooksLike;
using support::pixelAt;
using InterfacePixels = support::TouchTest;

TEST_F(InterfacePixels, ATextAndATintedImageScrollBehindTheirMask) {
    Object& viewport = box(canvas, {400, 400});
    viewport.add<Mask>();
    Object& content = viewport.addChild("Content");
    // The content hangs from the viewport's top edge, at y = 867, and is 1000 high, so its middle
    // is at 367.
    content.anchorMin = content.anchorMax = content.pivot = {0.5f, 1};
    content.sizeDelta = {400, 1000};
    viewport.add<ScrollView>().content = content;

    // Centred at 367 + 400 = 767, it spans 667 to 867, and the mask cuts its width from 600 to
    // 400.
    auto& image = box(content, {600, 200}, {0, 400}).add<Image>();
    image.sprite = Texture::fromPicture({4, 4, {0, 170, 255, 255}});
    image.hueShift = {200, 1};
    auto& text = box(content, {200, 200}).add<Text>();
    text.text = "■";
    text.style.size = 100;
    text.color = Color::hex(0x00ff00);
    step();

    const Picture before = captureScreen();
    EXPECT_EQ(support::inkOf(before, {0, 0, 0, 255}), (Rect{{175, 667}, {575, 867}}));
    EXPECT_THAT(pixelAt(before, {375, 700}), LooksLike(0xff0000));

    // The image's lower edge rises to 817, and the text's middle from 367, below the viewport's
    // edge at 467, to 517.
    viewport.get<ScrollView>().scrollTo(150);
    step();
    const Picture after = captureScreen();
    EXPECT_THAT(pixelAt(after, {375, 830}), LooksLike(0xff0000));
    EXPECT_THAT(pixelAt(after, {375, 870}), LooksLike(0x000000));
    EXPECT_THAT(pixelAt(after, {375, 517}), LooksLike(0x00ff00));
}

}  // namespace
}  // namespace engine
